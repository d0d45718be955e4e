#pragma once

#include "battle/widgets/OptionSwitch.h"
#include "core/ui/UIPopup.h"

/// The settings: the three switches, and the ways to the language choice and out of the game.
class OptionPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<OptionPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;
    void MoveButton(int n) { mSwitches.MoveButton(n); }
    void LanguageButton();
    void GameExitPopup();
    void Exit();
    void PressButton() { ButtonPress(); }

private:
    engine::Ref<engine::Label> mOptionTitleLabel, mOptionLanguageLabel, mOptionExitLabel;
    OptionSwitches mSwitches;
};
