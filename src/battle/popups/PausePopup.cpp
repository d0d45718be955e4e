/*
 * Shows the menu of a paused battle and leads back into the run or home. The two option switches
 * are bound and named in CreateUIObj, and later calls reach them by the same index. Resume and
 * exit share one path, which hides the popup and then resumes the run.
 */
#include "battle/popups/PausePopup.h"

#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "engine/ui/Label.h"

void PausePopup::Declare(engine::Handlers<PausePopup>& handlers) {
    handlers.Add("MoveButton", &PausePopup::MoveButton);
    handlers.Add("HomeButton", &PausePopup::HomeButton);
    handlers.Add("ResumeButton", &PausePopup::ResumeButton);
    handlers.Add("ExitButton", &PausePopup::ExitButton);
}

void PausePopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "PopupTop/TitleLabel");
    mTitleLabel->SetKey("UI_Public_Button_Pause");
    mSwitches.Bind(*this, 0, "PopupBg/Option (0)");
    mSwitches.Bind(*this, 1, "PopupBg/Option (1)");
    mSwitches.NameLabel(0).SetKey("UI_SettingPopup_Tip_01");
    mSwitches.NameLabel(1).SetKey("UI_SettingPopup_Tip_02");
}

void PausePopup::ShowPopup() {
    // The switches are refreshed before the popup appears, since the options may have changed
    // since it was last shown.
    mSwitches.Refresh();
    UIPopup::ShowPopup();
}

void PausePopup::HomeButton() { GameManager::instance().ReturnHouse(); }

void PausePopup::ResumeButton() {
    ResultUIWnd::instance().ShowPasuePopup(false);
    GameManager::instance().mIngameManager->GameResume();
}
