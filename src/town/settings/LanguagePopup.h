#pragma once

#include "core/flow/Preferences.h"
#include "core/ui/UIPopup.h"

/// The choice between Korean and English, in the settings and on the title screen.
class LanguagePopup : public UIPopup {
public:
    static void Declare(engine::Handlers<LanguagePopup>& handlers);
    void KoreanButton() { Choose(LanguageType::Korean); }
    void EnglishButton() { Choose(LanguageType::English); }
    void ExitButton();

private:
    void Choose(LanguageType language);
};
