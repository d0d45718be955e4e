#pragma once

#include <string>
#include <vector>

#include "core/ui/UIPopup.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine
class ToolScrollItem;

/// The tool screen: the two slots that go into battle, over the list of all tools.
class ToolPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ToolPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;
    void RefreshUI();
    void LeftUnEquip();
    void RightUnEquip();

    /// In the order shown.
    std::vector<engine::Ref<ToolScrollItem>> mToolScrollItemList;

private:
    void BuildRows();
    void DrawSlot(const std::string& path, int invenId);

    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<engine::Grid> mGrid;
};
