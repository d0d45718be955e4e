/*
 * Offers a revival when the team has fallen, for Vorna or for an ad. VornaRetry takes the price,
 * revives the team and hides the popup, while RewardVideo just starts the ad and changes nothing
 * here. The labels are filled once CreateUIObj is let through by BeginSetUp, which ResultUIWnd
 * brings about during its own set-up.
 */
#include "battle/popups/FailPopup.h"

#include <fmt/format.h>

#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "core/SoundManager.h"
#include "core/ui/Dialogs.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/AdManager.h"

void FailPopup::Declare(engine::Handlers<FailPopup>& handlers) {
    handlers.Add("VornaRetry", &FailPopup::VornaRetry);
    handlers.Add("RewardVideo", &FailPopup::RewardVideo);
}

void FailPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "TitleBack/titleLabel");
    Bind(mButton1Text, "Button1/Text");
    Bind(mButton2Text, "Button2/Text");
    Bind(mButton3Text, "Button3/Text");

    const std::string revive = ConstUtil::GetLocaleText("UI_Public_Battle_Failed_Button");
    mTitleLabel->SetKey("UI_Public_Battle_Failed_Title");
    // The price shown comes from the constant that VornaRetry charges.
    mButton1Text->SetText(fmt::format("<sprite=2><size=45><sub>x{}</sub></size> {}", kRevivalPrice, revive));
    mButton2Text->SetText("<sprite=0> " + revive);
    mButton3Text->SetKey("UI_Public_Battle_Failed_BackHome");
}

void FailPopup::ShowPopup() {
    SoundManager::instance().PlaySFX("AllDead");
    UIPopup::ShowPopup();
}

void FailPopup::VornaRetry() {
    UserData& profile = User::instance().mUserData;
    // At 29 Vorna the warning appears and this popup stays open; at 30 the revival goes ahead and
    // leaves 0.
    if (profile.Vorna < kRevivalPrice) {
        return Dialogs::current().ShowCommonPopup("UI_Shop_NotEnough_Vorna2", CommonPopupType::Warring);
    }
    profile.Vorna -= kRevivalPrice;
    GameManager::instance().Revival(false);
    ResultUIWnd::instance().ShowFailPopup(false);
}

void FailPopup::RewardVideo() { AdManager::instance().AD_Show(RewardVideoType::RevivalReward); }
