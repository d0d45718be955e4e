#pragma once

#include "core/ui/UIPopup.h"
#include "engine/ui/Label.h"

/// A talk with Lisa; she also opens and closes a new player's first tutorial here.
class LisaPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<LisaPopup>& handlers);
    void CreateUIObj() override;
    /// Says a random line. It counts as a talk only if one of her timers has run out.
    void ShowPopup() override;
    void TutorialStartText() { Say("UI_Public_Tutorial_Talk_01"); }
    void TutorialEndText() { Say("UI_Public_Tutorial_Talk_02"); }
    /// The popup's button.
    void ClosePopupUIWnd();

private:
    void Say(const std::string& key);

    engine::Ref<engine::Label> mDialogLabel;
    engine::Ref<engine::Label> mButtonLabel;
};
