/*
 * Sells auto-attack items in the middle of a run, for Vorna or for watching an ad. VornaButton
 * checks and takes the price itself, while AdButton merely starts the video and leaves the item to
 * AdRewardComplete. Both ways of paying end in Deliver, which adds the items, refreshes the HUD
 * button and then closes the popup and resumes the run. Cancelling shares that last step but gives
 * nothing.
 */
#include "battle/input/AutoPopup.h"

#include <fmt/format.h>

#include "battle/hud/IngameUIWnd.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "data/ItemIds.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/AdManager.h"

using ConstUtil::GetLocaleText;

namespace {

constexpr int kPrice = 2;

void CloseAndResume() {
    ResultUIWnd::instance().ShowAutoPopup(false);
    GameManager::instance().mIngameManager->GameResume();
}

void Deliver(int count) {
    User::instance().AddMaterial(ItemIds::kAutoAttack, count);
    IngameUIWnd::instance().RefreshAutoAttackButton(true);
    CloseAndResume();
}

}  // namespace

void AutoPopup::Declare(engine::Handlers<AutoPopup>& handlers) {
    handlers.Add("VornaButton", &AutoPopup::VornaButton);
    handlers.Add("AdButton", &AutoPopup::AdButton);
    handlers.Add("CancelButton", &AutoPopup::CancelButton);
    handlers.Add("ButtonPress", &AutoPopup::ButtonPress);
}

void AutoPopup::CreateUIObj() {
    // A call that BeginSetUp turns down leaves the labels and vornaValue as they are.
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "TitleBack/titleLabel");
    Bind(mButtonText1, "Button1/Text");
    Bind(mButtonText2, "Button2/Text");
    Bind(mButtonText3, "Button3/Text");
    vornaValue = DesignerConfig::Whole("AutoAttack_Ads_FreeAmount");

    const std::string itemName = GetLocaleText("MaterialItem_AutoAttack");
    mTitleLabel->SetText(itemName);
    // The label and the charge in VornaButton read the same constant, so the price shown is the
    // price taken.
    mButtonText1->SetText(fmt::format("<sprite=2><size=45><sub>x{}</sub></size> {}", kPrice,
                                      GetLocaleText("UI_Shop_BuyPopup_Button_Buy")));
    mButtonText2->SetText("<sprite=0> " + itemName);
    mButtonText3->SetText(GetLocaleText("UI_Public_Button_Cancel"));
    Child<engine::Label>("Goods1/Amount")->SetText(fmt::format("x{}", vornaValue));
}

void AutoPopup::ShowPopup() {
    CreateUIObj();
    UIPopup::ShowPopup();
}

void AutoPopup::VornaButton() {
    int& vorna = User::instance().mUserData.Vorna;
    // With 1 Vorna the dialog appears and this popup stays up with the run not resumed; with
    // exactly 2 the purchase goes through and leaves 0.
    if (vorna < kPrice) return Dialogs::current().ShowCommonPopup("UI_Shop_NotEnough_Vorna2", CommonPopupType::Warring);
    vorna -= kPrice;
    Deliver(vornaValue);
}

void AutoPopup::AdButton() { AdManager::instance().AD_Show(RewardVideoType::AutoAttackButton); }

// Being static, this reaches the popup through the singletons. The item is added before the auto
// button is clicked on the player's behalf, so that the click finds one to use.
void AutoPopup::AdRewardComplete() {
    Deliver(1);
    IngameUIWnd::instance().AdOnClickAutoButton();
}

void AutoPopup::CancelButton() { CloseAndResume(); }
