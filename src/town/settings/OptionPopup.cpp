/*
 * Fills the settings popup and routes its buttons. The switches are handled by OptionSwitches,
 * while the language choice, the exit question and closing go through the hub. Each showing sets
 * the texts again and rereads the switches before the popup appears.
 */
#include "town/settings/OptionPopup.h"

#include <array>

#include "engine/ui/Label.h"
#include "town/hub/PopupUIWnd.h"

namespace {

/// In the order of `OptionType`.
constexpr std::array kOptionNames{"UI_SettingPopup_Tip_01", "UI_SettingPopup_Tip_02", "UI_SettingPopup_Tip_03"};

}  // namespace

void OptionPopup::Declare(engine::Handlers<OptionPopup>& handlers) {
    handlers.Add("MoveButton", &OptionPopup::MoveButton);
    handlers.Add("LanguageButton", &OptionPopup::LanguageButton);
    handlers.Add("GameExitPopup", &OptionPopup::GameExitPopup);
    handlers.Add("Exit", &OptionPopup::Exit);
    handlers.Add("PressButton", &OptionPopup::PressButton);
}

void OptionPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mOptionTitleLabel, "PopupTop/TitleLabel");
    Bind(mOptionLanguageLabel, "PopupBg/Button1/ButtonText");
    Bind(mOptionExitLabel, "PopupBg/Button2/ButtonText");
    // The index ties a switch to its object and its name: switch 2 sits at "PopupBg/Option (2)"
    // and takes the third key, so the names and the layout must keep the same order.
    for (int n = 0; n < std::ssize(kOptionNames); ++n)
        mSwitches.Bind(*this, n, "PopupBg/Option (" + std::to_string(n) + ")");
}

void OptionPopup::ShowPopup() {
    // The labels written below are bound here, so this has to come first.
    CreateUIObj();
    mOptionTitleLabel->SetKey("UI_SettingPopup_Title");
    mOptionLanguageLabel->SetKey("UI_SettingPopup_Button_Language");
    mOptionExitLabel->SetKey("UI_SettingPopup_Button_QuitGame");
    for (int n = 0; n < std::ssize(kOptionNames); ++n) mSwitches.NameLabel(n).SetKey(kOptionNames[n]);
    // The pause popup flips the same flags.
    mSwitches.Refresh();
    UIPopup::ShowPopup();
}

void OptionPopup::LanguageButton() { PopupUIWnd::instance().ShowLanguagePopup(); }
void OptionPopup::GameExitPopup() { PopupUIWnd::instance().ExitGamePopup(); }
void OptionPopup::Exit() { PopupUIWnd::instance().CloseUIWnd(); }
