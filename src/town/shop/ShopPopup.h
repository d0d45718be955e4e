#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/ui/UIPopup.h"
#include "data/rows/TownRows.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine
class IData;
class ShopItem;

/// Where a card stands: its tab (from 0) and its line on that tab (from 0).
struct ShelfPlace {
    int tab = 0;
    int line = 0;
    bool operator==(const ShelfPlace&) const = default;
};

/// The first card, by tab and then by line, whose goods grant one of `itemIds`; none when no card does.
std::optional<ShelfPlace> FindShelfPlace(const TableData_Shop& shop, const TableData_Goods& goods,
                                         std::span<const int> itemIds);

/// The shop: three tabs, each a shelf of cards laid out by the shop table.
class ShopPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ShopPopup>& handlers);
    void CreateUIObj() override;
    /// Opens on the first tab.
    void ShowPopup() override;
    void MoveTab(int n);
    /// Turns to the tab that sells one of `itemIds`, with the line that does at the top; stays put when none does.
    void MoveToGoods(std::span<const int> itemIds);
    void OnClickTab(const IData& tab);
    /// Brings the sold-out marks up to date.
    void RefreshUI();

private:
    void BuildLines();
    void DrawTabs(int selected);
    void FillShelf(int tab);
    void ScrollToLine(int line);

    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<engine::Grid> mGrid;
    std::vector<engine::Ref<engine::Grid>> mLineList;
    /// Line by line, left to right.
    std::vector<engine::Ref<ShopItem>> mShopItemList;
    engine::Ref<IData> mSelectedTab;
};
