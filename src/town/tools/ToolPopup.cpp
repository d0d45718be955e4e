/*
 * Fills the tool screen from two sources: the use-item table decides which rows exist and in what
 * order, and the player's state supplies what each row and the two equipment slots show. The rows
 * are built once, on the first showing, and afterwards only redrawn by RefreshUI. Both slots hold
 * positions in the player's use-item list, not item ids.
 */
#include "town/tools/ToolPopup.h"

#include "data/GExcelTableManager.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/UIPoolManager.h"
#include "town/lisa/TutorialManager.h"
#include "town/tools/ToolScrollItem.h"

void ToolPopup::Declare(engine::Handlers<ToolPopup>& handlers) {
    handlers.Add("LeftUnEquip", &ToolPopup::LeftUnEquip);
    handlers.Add("RightUnEquip", &ToolPopup::RightUnEquip);
}

void ToolPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mScrollView, "Scroll View");
    Bind(mGrid, "Scroll View/Grid");
}

void ToolPopup::ShowPopup() {
    if (mToolScrollItemList.empty()) BuildRows();
    UIPopup::ShowPopup();
    RefreshUI();
    mScrollView->ResetPosition();
    TutorialManager::instance().ShowTutorial(TutorialType::Tutorial_Tool);
}

void ToolPopup::BuildRows() {
    const auto& items = Tables().mUseItemTable.arrayData;
    for (int position = 0; position < std::ssize(items); ++position) {
        // The table position is also taken as the stack's position in the player's list, so the
        // two must run in parallel. A skipped row still uses up its number: if rows 0 and 2 belong
        // here, their invenId is 0 and 2, not 0 and 1.
        if (items[position].InventoryValue != UseItem_InvenData::kToolScreen) continue;
        ToolScrollItem& row = UIPoolManager::instance().GetToolScrollItem();
        row.invenId = position;
        row.orderIndex = items[position].SortOrder;
        mToolScrollItemList.emplace_back(&row);
    }
    // Sorting comes before the rows get their parent, so the grid receives its children in
    // SortOrder. Rows with equal SortOrder stay in table order.
    std::ranges::stable_sort(mToolScrollItemList, {}, [](const auto& row) { return row->orderIndex; });
    for (ToolScrollItem* row : mToolScrollItemList) row->object().SetParent(&mGrid->object());
}

void ToolPopup::RefreshUI() {
    for (ToolScrollItem* row : mToolScrollItemList) row->SetItem();
    mGrid->Reposition();
    const EquipItemData& slots = User::instance().mEquipItemData;
    DrawSlot("ToolEquipBack/LeftEquipItem", slots.equip_1);
    DrawSlot("ToolEquipBack/RightEquipItem", slots.equip_2);
}

void ToolPopup::DrawSlot(const std::string& path, int invenId) {
    const auto& stacks = User::instance().mUseItemInvenList;
    // A slot is filled only if its number is an index of the player's list. Otherwise the plus
    // sign replaces icon, name and count, and the early return keeps the number from being used as
    // an index.
    const bool filled = IsIndexOf(stacks, invenId);
    const auto icon = Child<engine::Sprite>(path + "/Frame/Img");
    const auto name = Child<engine::Label>(path + "/ItemNameLabel");
    const auto count = Child<engine::Label>(path + "/Frame/ItemCount");
    icon->SetActive(filled);
    name->SetActive(filled);
    count->SetActive(filled);
    Child(path + "/Frame/Plus")->SetActive(!filled);
    if (!filled) return;

    const UseItem_InvenData& stack = stacks[invenId];
    icon->SetSprite(ConstUtil::GetItemSprite(stack.Id));
    name->SetText(ConstUtil::GetItemName(stack.Id));
    count->SetText(std::to_string(stack.Count));
}

void ToolPopup::LeftUnEquip() {
    // The stack itself keeps its count; the redraw also takes the equipped mark off its row.
    User::instance().mEquipItemData.equip_1 = kEmptySlot;
    RefreshUI();
}

void ToolPopup::RightUnEquip() {
    User::instance().mEquipItemData.equip_2 = kEmptySlot;
    RefreshUI();
}
