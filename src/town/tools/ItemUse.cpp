/*
 * Decides what using an inventory item does and keeps the two equipment slots. UseItem finds the
 * stack, sorts it by UseTypeOf and hands it to the matching helper. Boxes and rank-up items are
 * spent here at once, whereas hatch boxes and monster level-up items only open a selection popup
 * and leave the count alone. The helpers work on a reference to the player's own stack, so
 * lowering Count changes the inventory directly.
 */
#include "town/tools/ItemUse.h"

#include "collection/ShownReward.h"
#include "collection/hatch/AutoHatch.h"
#include "collection/hatch/HatchManager.h"
#include "data/ItemIds.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "player/rewards/RandomBoxManager.h"
#include "town/hub/PopupUIWnd.h"

namespace {

/// Whether there is one left; if not, a message says so.
bool CheckStock(const UseItem_InvenData& stack) {
    if (stack.Count < 1) Tell("UI_Error_NotEnough_Item");
    return stack.Count >= 1;
}

AutoHatchType HatchTypeOf(int itemId) {
    if (itemId == ItemIds::kNewHatchBox) return AutoHatchType::NewHatch;
    return itemId == ItemIds::kOldHatchBox ? AutoHatchType::OldHatch : AutoHatchType::None;
}

void PickEggFor(const UseItem_InvenData& stack, ItemScreen screen) {
    AutoHatchType& type = HatchManager::instance().eAutoHatchType;
    // Reset before the stock check, so that an empty stack does not leave the type of an earlier
    // choice in the shared manager.
    type = AutoHatchType::None;
    if (!CheckStock(stack)) return;
    type = HatchTypeOf(stack.Id);
    if (screen == ItemScreen::Bag && !FreeAutoHatchSlot(type)) return Tell("UI_AutoHatch_Max_Tip_01");
    PopupUIWnd::instance().ShowEggInven(true);
}

void RankUpWith(UseItem_InvenData& stack) {
    User& user = User::instance();
    // Stock is checked first, so an empty stack gives its message even at the top rank. At
    // kMaxRank a held item is kept, and no message appears.
    if (!CheckStock(stack) || user.mUserData.Rank >= kMaxRank) return;
    --stack.Count;
    user.ItemLevelUP();
}

bool IsAnyListFull(const User& user) {
    // One full list is enough to refuse a box, because the test comes before the contents are
    // drawn.
    return user.IsMonsterListFull() || user.IsEggListFull() ||
           std::ssize(user.mMaterialInvenList) >= user.materialInvenMaxCount;
}

bool OpenBox(UseItem_InvenData& stack) {
    User& user = User::instance();
    if (IsAnyListFull(user)) {
        Tell("UI_Inventory_Max_Tip_01");
        return false;
    }
    // An empty stack still returns true, as the player has already been told; false is kept for
    // full lists.
    if (!CheckStock(stack)) return true;
    const BoxContents contents = RandomBoxManager::instance().Draw(stack.Id, BoxOpener::UseItem);
    // The box is taken and its contents granted before the save, so one save holds both sides of
    // the exchange.
    --stack.Count;
    contents.Grant();
    user.Save(false);
    ShownReward(contents).Show();
    return true;
}

}  // namespace

// The general item type is asked first, so a box counts as Box whatever GetUseItemType would say
// of its id.
UseItemType UseTypeOf(int itemId) {
    const bool box = ConstUtil::GetItemType(itemId) == ItemType::ItemType_Box;
    return box ? UseItemType::Box : ConstUtil::GetUseItemType(itemId);
}

// Depends on the order of the enumerators: the battle tools must stay ahead of AutoHatchBox.
bool IsBattleTool(UseItemType type) { return type < UseItemType::AutoHatchBox; }

const char* UseButtonKey(UseItemType type) {
    return type == UseItemType::Box ? "UI_Public_Button_Open" : "UI_Public_Button_Use";
}

std::string EffectLines(const std::string& description) {
    const std::size_t first = description.find('/');
    if (first == std::string::npos) return description;
    // Keeps the first two parts and drops the rest: "a/b/c" is cut to "a/b" and becomes two lines,
    // a and b. With a single slash the second find returns npos and the whole text is kept.
    std::string lines = description.substr(0, description.find('/', first + 1));
    lines[first] = '\n';
    return lines;
}

bool IsEquipped(const EquipItemData& slots, int invenId) {
    return slots.equip_1 == invenId || slots.equip_2 == invenId;
}

void ToggleEquipped(EquipItemData& slots, int invenId) {
    const bool equipped = IsEquipped(slots, invenId);
    // Looks for the slot to overwrite: the one holding the item when taking it off, an empty one
    // when putting it on. With slots 7 and empty, toggling 7 clears the first, and toggling 9
    // fills the second.
    const int replaced = equipped ? invenId : kEmptySlot;
    int& slot = slots.equip_1 == replaced ? slots.equip_1 : slots.equip_2;
    // The second slot is also the fallback when neither matched, so it is tested again; with both
    // slots taken, a third item changes nothing.
    if (slot == replaced) slot = equipped ? kEmptySlot : invenId;
}

bool UseItem(int invenId, ItemScreen screen) {
    UseItem_InvenData& stack = User::instance().mUseItemInvenList.at(invenId);
    switch (UseTypeOf(stack.Id)) {
        case UseItemType::Box:
            // The one case that can return false; the others return true even when nothing was
            // used.
            return OpenBox(stack);
        case UseItemType::AutoHatchBox:
            PickEggFor(stack, screen);
            break;
        case UseItemType::MonsterLevelupItem:
            if (CheckStock(stack)) PopupUIWnd::instance().ShowMonsterInven(true);
            break;
        case UseItemType::RankupItem:
            RankUpWith(stack);
            break;
        default:
            break;
    }
    return true;
}
