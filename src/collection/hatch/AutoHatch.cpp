/*
 * Manages the slots in which eggs hatch on a timer, at the price of one item per egg.
 * PlaceAutoHatchEgg finds a free slot, fills it through SetAutoHatchEgg, takes the item and the
 * egg from the player's lists, saves and shows the slots. An Id of 0 marks a slot as free.
 */
#include "collection/hatch/AutoHatch.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/hatch/HatchManager.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "player/User.h"

namespace {

UseItem_InvenData* ItemStack(AutoHatchType type) {
    auto& stacks = User::instance().mUseItemInvenList;
    const auto stack = std::ranges::find(stacks, AutoHatchItemId(type), &UseItem_InvenData::Id);
    return stack == stacks.end() ? nullptr : &*stack;
}

}  // namespace

AutoHatch_Data* FreeAutoHatchSlot(AutoHatchType type) {
    for (AutoHatch_Data& slot : User::instance().mAutoHatchDataList) {
        if (slot.HatchType == type && slot.Id == 0) return &slot;
    }
    return nullptr;
}

bool CheckAutoHatchItem(AutoHatchType type) {
    if (const UseItem_InvenData* stack = ItemStack(type); stack && stack->Count > 0) return true;
    Tell("UI_Error_NotEnough_AutoHatch", CommonPopupType::AutoHatch);
    return false;
}

void PlaceAutoHatchEgg() {
    HatchManager& hatch = HatchManager::instance();
    User& user = User::instance();
    const AutoHatchType type = hatch.eAutoHatchType;
    AutoHatch_Data* slot = FreeAutoHatchSlot(type);
    // The checks come before the first change. The item check is last, so its message appears only
    // when there is a slot and an egg, and it ensures that ItemStack below is not null.
    if (!slot || hatch.invenHatchList.empty() || !CheckAutoHatchItem(type)) return;

    UseItem_InvenData& item = *ItemStack(type);
    const int eggInvenId = hatch.invenHatchList.front();
    // Reads the egg's Id while its index still holds; the erase below shifts the later eggs.
    SetAutoHatchEgg(*slot, user.mEggInvenList.at(eggInvenId).Id);
    // Cut here, where catching up on a start rounds: each keeps the game's own reading of the row.
    slot->lastTime = static_cast<int>(Tables().mUseItemTable.Require(AutoHatchItemId(type)).ParameterValue_1);
    --item.Count;
    user.mEggInvenList.erase(user.mEggInvenList.begin() + eggInvenId);
    hatch.ClearEgg();
    user.Save(false);
    CollectionHost::current().ShowAutoHatchPopup(type);
}

void SetAutoHatchEgg(AutoHatch_Data& slot, int eggId) {
    // The cast limits the reset to the TimeStamp base; fields that the slot itself declares keep
    // their values.
    static_cast<TimeStamp&>(slot) = {};
    slot.Id = eggId;
    slot.useAddCount = 0;
}
