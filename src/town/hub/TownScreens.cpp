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
#include "town/diary/AchievePopup.h"
#include "town/hub/DailyDraw.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/LisaPopup.h"
#include "town/lisa/TutorialManager.h"
#include "town/roulette/RoullettePopup.h"
#include "town/settings/LanguagePopup.h"
#include "town/settings/OptionPopup.h"
#include "town/shop/ShopPopup.h"
#include "town/stamps/AttendPopup.h"
#include "town/stamps/StampPopup.h"
#include "town/tools/ToolPopup.h"
#include "town/tools/UseItemPopup.h"

// Opens the shop, on tab n if n is not negative and then at the goods in goodsFor if there are
// some. A hatch offer, for example, passes tab 1 and the two hatch boxes. During an upgrade, or
// while the hatch popup is up, the request is dropped silently before anything on screen changes.
void PopupUIWnd::ShowShopPopup(int n, std::span<const int> goodsFor) {
    if (UpgradeManager::instance().bIsUpgrade) return;
    if (mHatchPopup->isActiveAndEnabled()) return;
    OpenTitled("UI_Main_Button_Shop");
    mChanceButtonName->SetText(ConstUtil::GetLocaleText("UI_Public_Button_Chance"));
    mOfferwallButtonName->SetText(ConstUtil::GetLocaleText("UI_Public_Button_FreeCash"));
    Open(*mShopPopup);
    if (n >= 0) mShopPopup->MoveTab(n);
    // Comes after MoveTab, so the goods have the last word on where the shop stands.
    if (!goodsFor.empty()) mShopPopup->MoveToGoods(goodsFor);
    mChanceNotiButton->SetActive(true);
    mOfferwallButton->SetActive(true);
}

void PopupUIWnd::ShowToolInventoryPopup() {
    // The two inventories here register their type before they open; the shop, the diary and the
    // dialogs in these methods do not.
    AddPopupType(PopupType::Tool);
    OpenTitled("UI_Inventory_Title_UseItem");
    Open(*mToolPopup);
}

void PopupUIWnd::ShowUseItemInventoryPopup() {
    AddPopupType(PopupType::UseInven);
    OpenTitled("UI_Inventory_Title_Consumable");
    Open(*mUseItemPopup);
}

void PopupUIWnd::ShowAchievePopup() {
    OpenTitled("UI_Main_Button_Diary");
    Open(*mAchievePopup);
}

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

// Lisa's ShowPopup would pick a random line and might use up one of her timers. The tutorial's
// fixed text therefore goes through TutorialStartText, which shows the popup itself, and the popup
// is added to mPopupList by hand.
void PopupUIWnd::ShowStartTutorialPopup() {
    OpenDialog(exitColor);
    mPopupList.emplace_back(mLisaPopup);
    mLisaPopup->TutorialStartText();
}

// Reached from TutorialManager when the first tutorial ends. Closing this talk is what leads on to
// the attendance popup.
void PopupUIWnd::ShowEndTutorialPopup() {
    OpenDialog(exitColor);
    mPopupList.emplace_back(mLisaPopup);
    mLisaPopup->TutorialEndText();
}

// The number is the value of a TutorialType. A tutorial that is already done, or that comes while
// another is showing, is ignored.
void PopupUIWnd::ShowTutorial(int tutorial) {
    TutorialManager::instance().ShowTutorial(static_cast<TutorialType>(tutorial));
}

void PopupUIWnd::ShowRoullettePopup() {
    DimScene(exitColor);
    Open(*mRoullettePopup);
}

void PopupUIWnd::ShowAttendPopup() {
    ShowDefaultUIWnd();
    Open(*mAttendPopup);
}

void PopupUIWnd::ShowStampPopup() {
    // Checked before ShowDefaultUIWnd, so a refused stamp leaves the current screen alone and only
    // brings up a message. The day is judged by the device's SteadyNow clock.
    if (HasDrawnToday(User::instance().mAttendData, world().device().clock.SteadyNow())) {
        return ShowCommonPopup("UI_Popup_Daily_Button_GetStamp_Impossible", CommonPopupType::None);
    }
    ShowDefaultUIWnd();
    Open(*mStampPopup);
}

void PopupUIWnd::ShowReviewPopup() {
    // This popup and the terms popup are shown by their own ShowPopup, not through Open as the
    // others are.
    ShowDefaultUIWnd();
    mReviewPopup->ShowPopup();
}

void PopupUIWnd::ShowAcessTermsPopup() {
    ShowDefaultUIWnd();
    mAcessTermsPopup->ShowPopup();
}

// These calls go straight to their popup, without opening it or checking that it is on screen.
void PopupUIWnd::RefreshToolInventory() { mToolPopup->RefreshUI(); }
void PopupUIWnd::RefreshUseInventory() { mUseItemPopup->Refresh(); }
void PopupUIWnd::RefreshShop() { mShopPopup->RefreshUI(); }
void PopupUIWnd::RefreshAchievePopup() { mAchievePopup->Refresh(); }
void PopupUIWnd::RefreshAttendPopup() { mAttendPopup->RefreshUI(); }
void PopupUIWnd::AdStampPopup() { mStampPopup->AdRefresh(); }
void PopupUIWnd::TurnAdRoullette() { mRoullettePopup->TurnWheel(); }
