/*
 * Shows a short message or a question, and on confirmation carries out what its type stands for.
 * One popup serves all requests: a message that comes through ShowMessage while it is up waits in
 * a queue, and ClosePopup shows the oldest one next.
 */
#include "town/popups/CommonPopup.h"

#include "data/ItemIds.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"

namespace {

constexpr float kButtonY = -100;
constexpr float kButtonSpread = 100;
constexpr int kCurrencyTab = 0;
constexpr int kItemTab = 1;
/// What the hatching stands take, which the offer to visit the shop leads to.
constexpr int kHatchingTools[] = {ItemIds::kOldHatchBox, ItemIds::kNewHatchBox};

}  // namespace

void CommonPopup::Declare(engine::Handlers<CommonPopup>& handlers) {
    handlers.Add("CancelButton", &CommonPopup::CancelButton);
    handlers.Add("ConfirmButton", &CommonPopup::ConfirmButton);
}

void CommonPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mExplainLabel, "Popup/Explain");
    Bind(mConfirmButton, "Popup/ConfirmButton");
    Bind(mCancelButton, "Popup/CancelButton");
    Bind(mConfirmText, "Popup/ConfirmButton/Text");
    Bind(mCancelText, "Popup/CancelButton/Text");
}

void CommonPopup::ShowPopup(const std::string& key, CommonPopupType ePopupType) {
    eCommonPopupType = ePopupType;
    mExplainLabel->SetKey(key);
    mConfirmText->SetKey("UI_Public_Button_Confirm");
    mCancelText->SetKey("UI_Public_Button_Cancel");
    // None and Warring only inform, so they get a single centred confirm button. The other types
    // put confirm at x 100 and cancel at x -100.
    const bool asks = ePopupType != CommonPopupType::None && ePopupType != CommonPopupType::Warring;
    mConfirmButton->position = {asks ? kButtonSpread : 0, kButtonY};
    mCancelButton->position = {-kButtonSpread, kButtonY};
    mCancelButton->SetActive(asks);
    ShowPopup();
}

void CommonPopup::ShowMessage(const std::string& key) {
    // Only the key is queued, since a waiting message is later shown with type None.
    if (object().activeSelf()) return mWaitingMessages.push_back(key);
    ShowPopup(key, CommonPopupType::None);
}

void CommonPopup::ClosePopup() {
    UIPopup::ClosePopup();
    if (mWaitingMessages.empty()) return;
    // The key is passed by reference to the queue's front element, so it is removed only after the
    // popup has used it.
    ShowPopup(mWaitingMessages.front(), CommonPopupType::None);
    mWaitingMessages.pop_front();
}

void CommonPopup::ConfirmButton() {
    // Closing may bring up a message that waited, which has a type of its own.
    const CommonPopupType answered = eCommonPopupType;
    ClosePopup();
    PopupUIWnd& hub = PopupUIWnd::instance();
    // None ends here, and Warring also closes the hub's window. The types that lead to another
    // screen break out of the switch, so that the world map is closed after the screen has been
    // requested.
    switch (answered) {
        case CommonPopupType::None:
            return;
        case CommonPopupType::Warring:
            return hub.CloseUIWnd();
        case CommonPopupType::Shop:
            hub.ShowShopPopup(kCurrencyTab);
            break;
        case CommonPopupType::AutoHatch:
            hub.ShowShopPopup(kItemTab, kHatchingTools);
            break;
        case CommonPopupType::Team:
            hub.ShowTeamInfoPopup();
            break;
    }
    // The main window may not exist, so its instance is used only once it has been created.
    if (MainUIWnd::isCreated()) MainUIWnd::instance().CloseWorldMap();
}
