#pragma once

#include <vector>

#include "core/ui/UIPopup.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine
class IData;
class ShopItem;

/// The shop: three tabs, each a shelf of cards laid out by the shop table.
class ShopPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ShopPopup>& handlers);
    void CreateUIObj() override;
    /// Opens on the first tab.
    void ShowPopup() override;
    void MoveTab(int n);
    void OnClickTab(const IData& tab);
    /// Brings the sold-out marks up to date.
    void RefreshUI();

private:
    void BuildLines();
    void DrawTabs(int selected);
    void FillShelf(int tab);

    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<engine::Grid> mGrid;
    std::vector<engine::Ref<engine::Grid>> mLineList;
    /// Line by line, left to right.
    std::vector<engine::Ref<ShopItem>> mShopItemList;
    engine::Ref<IData> mSelectedTab;
};
