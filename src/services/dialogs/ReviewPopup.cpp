/*
 * Asks the player for a store review; agreeing hides the popup and opens the store address,
 * declining only hides it. `ShowPopup` must come before `OpenURL`, because it sets the address.
 */
#include "services/dialogs/ReviewPopup.h"

#include "services/web/Addresses.h"
#include "services/web/BrowserPage.h"

void ReviewPopup::Declare(engine::Handlers<ReviewPopup>& handlers) {
    handlers.Add("OpenURL", &ReviewPopup::OpenURL);
    handlers.Add("CancelButton", &ReviewPopup::CancelButton);
}

void ReviewPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "PopupTop/Title");
    Bind(mDialogLabel, "PopupBack/Top/InstanceEnd_Bg/DialogLabel");
    Bind(mExplainLabel, "PopupBack/ExplainLabel");
    Bind(mConfirmText, "Button/ConfirmButton/Text");
    Bind(mCancelText, "Button/CancelButton/Text");
}

void ReviewPopup::ShowPopup() {
    // The labels must be bound before the first `SetKey`; on later showings `BeginSetUp` can end
    // this call early.
    CreateUIObj();
    mTitleLabel->SetKey("UI_Popup_Review_Title");
    mDialogLabel->SetKey("UI_Popup_Review_LisaTalk");
    mExplainLabel->SetKey("UI_Popup_Review_Description");
    mConfirmText->SetKey("UI_Popup_Review_Button_OK");
    mCancelText->SetKey("UI_Popup_Review_Button_Later");
    playstoreURL = StoreAddress(world().device());
    // Comes last, so the popup appears with its texts and address in place.
    UIPopup::ShowPopup();
}

void ReviewPopup::OpenURL() {
    SetActive(false);
    OpenAddress(world(), playstoreURL);
}

void ReviewPopup::CancelButton() { SetActive(false); }
