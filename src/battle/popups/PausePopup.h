#pragma once

#include "battle/widgets/OptionSwitch.h"
#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

/// The paused battle's menu: the music and sound switches, resume, and the way home.
class PausePopup : public UIPopup {
public:
    static void Declare(engine::Handlers<PausePopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;

    void SetOption(int n, bool bOn) { mSwitches.SetOption(n, bOn); }
    void MoveButton(int n) { mSwitches.MoveButton(n); }
    void HomeButton();
    void ResumeButton();
    void ExitButton() { ResumeButton(); }

private:
    engine::Ref<engine::Label> mTitleLabel;
    OptionSwitches mSwitches;
};
