/*
 * Counts auto-attack items, charges one on the first switch-on of a run and after that toggles
 * bAuto on the run's manager for free. mUseItemCount links the steps: OnClickAutoButton sets it to
 * 1, Refresh(false) then takes that many from the inventory, and Refresh(true) or RefreshCount
 * puts it back to 0.
 */
#include "battle/input/AutoAttackButton.h"

#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "data/ItemIds.h"
#include "engine/ui/Label.h"
#include "player/User.h"

namespace {

bool IsAutoAttackStack(const Material_InvenData& stack) { return stack.Id == ItemIds::kAutoAttack; }

int CountAutoAttackItems() {
    int count = 0;
    for (const Material_InvenData& stack : User::instance().mMaterialInvenList) {
        if (IsAutoAttackStack(stack)) count += stack.Count;
    }
    return count;
}

}  // namespace

void TakeAutoAttackItems(std::vector<Material_InvenData>& materials, int count) {
    while (count > 0) {
        // false sorts before true, so auto-attack stacks come first and the smallest of them wins.
        // Taking 3 from stacks of 5 and 2 empties the 2, erases it and leaves 4 in the other.
        const auto smallest = std::ranges::min_element(
            materials, {}, [](const auto& stack) { return std::pair(!IsAutoAttackStack(stack), stack.Count); });
        if (smallest == materials.end() || !IsAutoAttackStack(*smallest)) break;
        const int taken = std::min(count, smallest->Count);
        count -= taken;
        smallest->Count -= taken;
        if (smallest->Count == 0) materials.erase(smallest);
    }
    // Erasing shifts later entries, so InvenNum is set to the list position again.
    for (int i = 0; i < std::ssize(materials); ++i) materials[i].InvenNum = i;
}

void AutoAttackButton::Declare(engine::Handlers<AutoAttackButton>& handlers) {
    handlers.Add("OnClickAutoButton", &AutoAttackButton::OnClickAutoButton);
}

void AutoAttackButton::Awake() {
    mGo = &object();
    Bind(mTitleLabel, "ButtonLabel");
    Bind(mCountLabel, "CountLabel");
    Bind(mUIAutoObj, "UI_Auto");
    mIngameManager = GameManager::instance().mIngameManager;
    mTitleLabel->SetKey("MaterialItem_AutoAttack");
    Refresh(true);
}

void AutoAttackButton::Refresh(bool bReCount) {
    if (bReCount) {
        mItemCount = CountAutoAttackItems();
        // Cleared before the test below, so a recount never takes an item.
        mUseItemCount = 0;
    }
    mCountLabel->SetText(std::to_string(mItemCount));
    if (mUseItemCount > 0) RemoveItem();
}

void AutoAttackButton::RemoveItem() { TakeAutoAttackItems(User::instance().mMaterialInvenList, mUseItemCount); }

void AutoAttackButton::RefreshCount() {
    mUseItemCount = 0;
    mUIAutoObj->SetActive(false);
}

void AutoAttackButton::OnClickAutoButton() {
    if (mUseItemCount == 0) {
        if (mItemCount <= 0) {
            if (!mIngameManager->bAuto) mIngameManager->ShowAutoPopup();
            return;
        }
        // The shown count drops here, since Refresh(false) takes the item but does not recount.
        --mItemCount;
        mUseItemCount = 1;
        Refresh(false);
    }
    mIngameManager->bAuto = !mIngameManager->bAuto;
    mUIAutoObj->SetActive(mIngameManager->bAuto);
}
