/*
 * Applies a language choice: Choose stores it on the device, sets it for the running game,
 * refreshes the texts and closes the popup.
 */
#include "town/settings/LanguagePopup.h"

#include "platform/Device.h"
#include "player/User.h"
#include "town/house/GameUIWnd.h"
#include "town/hub/PopupUIWnd.h"

void LanguagePopup::Declare(engine::Handlers<LanguagePopup>& handlers) {
    handlers.Add("KoreanButton", &LanguagePopup::KoreanButton);
    handlers.Add("EnglishButton", &LanguagePopup::EnglishButton);
    handlers.Add("ExitButton", &LanguagePopup::ExitButton);
}

void LanguagePopup::ExitButton() { PopupUIWnd::instance().CloseUIWnd(); }

void LanguagePopup::Choose(LanguageType language) {
    // Both copies of the choice change before the refresh, so texts rebuilt below find the new
    // language.
    StoreLanguage(world().device(), language);
    User::instance().eLanguageType = language;
    world().Relocalize();
    // Nearly every text on screen changes at once.
    world().device().renderer.RedrawWhole();
    // The town window may be absent, as on the title screen.
    if (auto* town = world().FindComponent<GameUIWnd>()) town->RefreshText();
    PopupUIWnd::instance().CloseUIWnd();
}
