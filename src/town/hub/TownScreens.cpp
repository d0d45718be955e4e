// The recipes of the town's screens and dialogs.
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchPopup.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/dialogs/AccessTermsPopup.h"
#include "services/dialogs/ReviewPopup.h"
#include "town/hub/DailyDraw.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/LisaPopup.h"
#include "town/lisa/TutorialManager.h"
#include "town/settings/LanguagePopup.h"
#include "town/settings/OptionPopup.h"

void PopupUIWnd::ShowShopPopup(int) {
    if (UpgradeManager::instance().bIsUpgrade) return;
    if (mHatchPopup->isActiveAndEnabled()) return;
    OpenTitled("UI_Main_Button_Shop");
    mChanceButtonName->SetText(ConstUtil::GetLocaleText("UI_Public_Button_Chance"));
    mOfferwallButtonName->SetText(ConstUtil::GetLocaleText("UI_Public_Button_FreeCash"));
    mChanceNotiButton->SetActive(true);
    mOfferwallButton->SetActive(true);
}

void PopupUIWnd::ShowToolInventoryPopup() {
    AddPopupType(PopupType::Tool);
    OpenTitled("UI_Inventory_Title_UseItem");
}

void PopupUIWnd::ShowUseItemInventoryPopup() {
    AddPopupType(PopupType::UseInven);
    OpenTitled("UI_Inventory_Title_Consumable");
}

void PopupUIWnd::ShowAchievePopup() { OpenTitled("UI_Main_Button_Diary"); }

void PopupUIWnd::ShowOptionPopup() {
    OpenDialog(optionColor);
    Open(*mOptionPopup);
}

void PopupUIWnd::ShowLanguagePopup() {
    OpenDialog(optionColor);
    Open(*mLangaugePopup);
}

void PopupUIWnd::ShowLisaPopup() {
    OpenDialog(exitColor);
    Open(*mLisaPopup);
}

void PopupUIWnd::ShowStartTutorialPopup() {
    OpenDialog(exitColor);
    mPopupList.emplace_back(mLisaPopup);
    mLisaPopup->TutorialStartText();
}

void PopupUIWnd::ShowEndTutorialPopup() {
    OpenDialog(exitColor);
    mPopupList.emplace_back(mLisaPopup);
    mLisaPopup->TutorialEndText();
}

void PopupUIWnd::ShowTutorial(int tutorial) {
    TutorialManager::instance().ShowTutorial(static_cast<TutorialType>(tutorial));
}

void PopupUIWnd::ShowRoullettePopup() { DimScene(exitColor); }

void PopupUIWnd::ShowAttendPopup() { ShowDefaultUIWnd(); }

void PopupUIWnd::ShowStampPopup() {
    if (HasDrawnToday(User::instance().mAttendData, world().device().clock.SteadyNow())) {
        return ShowCommonPopup("UI_Popup_Daily_Button_GetStamp_Impossible", CommonPopupType::None);
    }
    ShowDefaultUIWnd();
}

void PopupUIWnd::ShowReviewPopup() {
    ShowDefaultUIWnd();
    mReviewPopup->ShowPopup();
}

void PopupUIWnd::ShowAcessTermsPopup() {
    ShowDefaultUIWnd();
    mAcessTermsPopup->ShowPopup();
}

void PopupUIWnd::RefreshToolInventory() {}
void PopupUIWnd::RefreshUseInventory() {}
void PopupUIWnd::RefreshShop() {}
void PopupUIWnd::RefreshAchievePopup() {}
void PopupUIWnd::RefreshAttendPopup() {}
void PopupUIWnd::AdStampPopup() {}
void PopupUIWnd::TurnAdRoullette() {}
