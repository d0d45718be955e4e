/*
 * Fills in the quit dialog and carries out its answers: staying is announced through `cancelled`,
 * quitting goes to the world as a request, and the banner opens an address. The popup does not
 * hide itself on either answer, so whoever listens to `cancelled` has to close it.
 */
#include "services/dialogs/ExitPopup.h"

#include "engine/scene/Attributes.h"
#include "player/User.h"
#include "services/web/Addresses.h"
#include "services/web/BrowserPage.h"

namespace {

// Only Korean and English have a banner picture of their own.
const char* BannerPicture(LanguageType language) {
    if (language == LanguageType::Korean) return "Sprite/Banner/Pelmwarden_banner_2_kr";
    return language == LanguageType::English ? "Sprite/Banner/Pelmwarden_banner_2_en" : "";
}

}  // namespace

void ExitPopup::Declare(engine::Handlers<ExitPopup>& handlers) {
    handlers.Add("Cancel", &ExitPopup::Cancel);
    handlers.Add("ExitGame", &ExitPopup::ExitGame);
    handlers.Add("OnClickBanner", &ExitPopup::OnClickBanner);
}

void ExitPopup::Load(const engine::Attributes& attributes) { attributes.Read("isQuit", bIsQuit); }

void ExitPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "PopupTop/TitleLabel");
    Bind(mExplainLabel, "PopupBg/ExitLabel");
    Bind(mDialogLabel, "PopupBg/InstanceBox/instanceLabel");
    Bind(mConfirmButtonLabel, "PopupBg/ConfirmButton/ButtonText");
    Bind(mCancelButtonLabel, "PopupBg/CancelButton/ButtonText");
    Bind(mPlayButton, "PopupBg/Banner/Button");
    Bind(mPlayLabel, "PopupBg/Banner/Button/Label");
    Bind(mBannerText, "PopupBg/Banner/BannerText");
}

void ExitPopup::ShowPopup() {
    // The lines below use widgets bound by `CreateUIObj`, so that must have run by the time this
    // call returns.
    UIPopup::ShowPopup();
    mPlayButton->SetActive(true);
    mTitleLabel->SetKey("UI_SettingPopup_Button_QuitGame");
    mExplainLabel->SetKey("UI_SettingPopup_Quit_Tip01");
    mDialogLabel->SetKey("UI_SettingPopup_Quit_Tip02");
    // The texts run against the field names: the confirm button says continue and the cancel
    // button says quit. Keep this in mind when matching buttons to `Cancel` and `ExitGame`.
    mConfirmButtonLabel->SetKey("UI_SettingPopup_Button_Continue");
    mCancelButtonLabel->SetKey("UI_SettingPopup_Button_Quit");
    mPlayLabel->SetKey("UI_Banner_Button");
    // Chosen at each showing, so a language changed since the last one is followed.
    mBannerText->SetSprite(BannerPicture(User::instance().eLanguageType));
}

void ExitPopup::Cancel() {
    if (!bIsQuit) cancelled.Emit();
}

void ExitPopup::OnClickBanner() { OpenAddress(world(), BannerAddress(world().device())); }

// An orderly quit passes through the background, which is where the player's state saves itself.
void ExitPopup::Quit() { engine::World::current().RequestQuit(); }
