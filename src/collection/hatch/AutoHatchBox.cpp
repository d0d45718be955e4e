/*
 * Shows one auto-hatch slot and handles its two buttons. SetBox ties the box to an entry of the
 * player's slot list, ShowEgg draws what changes with the egg, and Update redraws the timer and
 * the button through ShowProgress. The plus button leads to the egg inventory; the hatch button
 * asks for an ad while time remains and collects the reward once it is up.
 */
#include "collection/hatch/AutoHatchBox.h"

#include <algorithm>

#include "battle/widgets/EvolutionStar.h"
#include "collection/CollectionHost.h"
#include "collection/hatch/AutoHatch.h"
#include "collection/hatch/EggReward.h"
#include "collection/hatch/HatchManager.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/AdManager.h"

namespace {

// An empty slot may have no time left either, so the egg's Id is tested too.
bool IsReady(const AutoHatch_Data& slot) { return slot.Id != 0 && slot.lastTime <= 0; }

}  // namespace

void AutoHatchBox::Declare(engine::Handlers<AutoHatchBox>& handlers) {
    handlers.Add("PlusButton", &AutoHatchBox::PlusButton);
    handlers.Add("HatchButtonClick", &AutoHatchBox::HatchButtonClick);
}

void AutoHatchBox::CreateUIObj() {
    Bind(mEggImg, "Box/EggImg");
    Bind(mStar, "Box/Star");
    Bind(mPlus, "Box/Plus");
    Bind(mReadyEffect, "Ready");
    Bind(mTimeLabel, "TimeLabel");
    Bind(mButton, "Button");
    Bind(mButtonText, "Button/buttonText");
}

AutoHatch_Data& AutoHatchBox::Slot() const { return User::instance().mAutoHatchDataList.at(invenNum); }

void AutoHatchBox::SetBox(int n, AutoHatchType type) {
    const std::vector<AutoHatch_Data>& slots = User::instance().mAutoHatchDataList;
    const auto slot =
        std::ranges::find_if(slots, [&](const auto& s) { return s.InvenNum == n && s.HatchType == type; });
    // Stores the position in the whole list, not n: slot 0 of one type may sit at index 3. The
    // pair must exist, since a failed search gives the list's size, which the at call in Slot
    // rejects.
    invenNum = static_cast<int>(slot - slots.begin());
    eHatchType = type;
    ShowEgg();
}

void AutoHatchBox::ShowEgg() {
    const int eggId = Slot().Id;
    const bool filled = eggId != 0;
    mEggImg->SetActive(filled);
    mTimeLabel->SetActive(filled);
    mPlus->SetActive(!filled);
    ShowEvolutionStar(*mStar, filled ? Tables().mQuimboTable.Require(eggId).IsSpecialMark : 0);
    if (filled) mEggImg->SetSprite(ConstUtil::GetEggIconSprite(eggId));
    ShowProgress();
}

void AutoHatchBox::Update() {
    if (eHatchType != AutoHatchType::None) ShowProgress();
}

void AutoHatchBox::ShowProgress() {
    const AutoHatch_Data& slot = Slot();
    const bool ready = IsReady(slot);
    if (slot.Id != 0) mTimeLabel->SetText(ConstUtil::ConvertEggTimerText(slot.lastTime));
    mReadyEffect->SetActive(ready);
    mButton->SetSprite(ready ? "btn_yellow" : slot.Id != 0 ? "btn_blue" : "btn_gray");
    mButtonText->SetText((ready ? "" : "<sprite=0> ") + ConstUtil::GetLocaleText("UI_Popup_AutoHatch_ToolTip_Button"));
    mButtonText->style.align = ready ? engine::Pivot::Center : engine::Pivot::Left;
}

void AutoHatchBox::PlusButton() {
    if (eHatchType == AutoHatchType::None || !CheckAutoHatchItem(eHatchType)) return;
    // PlaceAutoHatchEgg reads this type later to choose the slot and the item.
    HatchManager::instance().eAutoHatchType = eHatchType;
    CollectionHost::current().ShowEggInven(true);
}

void AutoHatchBox::HatchButtonClick() {
    if (Slot().Id == 0) return;
    if (!IsReady(Slot())) {
        AdManager::instance().AD_Show(invenNum, RewardVideoType::AutoHatch);
    } else if (User::instance().IsMonsterListFull()) {
        Tell("UI_Inventory_Max_Tip_01");
    } else {
        Collect();
    }
}

void AutoHatchBox::Collect() {
    // The Id has to be read before the slot is emptied, because the reward is made from it.
    const int eggId = Slot().Id;
    SetAutoHatchEgg(Slot(), 0);
    ShowEgg();
    GrantEggReward(eggId).Show();
}
