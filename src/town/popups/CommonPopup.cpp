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
    const bool asks = ePopupType != CommonPopupType::None && ePopupType != CommonPopupType::Warring;
    mConfirmButton->position = {asks ? kButtonSpread : 0, kButtonY};
    mCancelButton->position = {-kButtonSpread, kButtonY};
    mCancelButton->SetActive(asks);
    ShowPopup();
}

void CommonPopup::ConfirmButton() {
    ClosePopup();
    PopupUIWnd& hub = PopupUIWnd::instance();
    switch (eCommonPopupType) {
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
    if (MainUIWnd::isCreated()) MainUIWnd::instance().CloseWorldMap();
}
