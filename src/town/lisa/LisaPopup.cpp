/*
 * Picks what Lisa says and, when her popup closes, moves a new player's first tutorial along. The
 * stored progress of Tutorial_1 decides the step: 0 starts the tutorial, TutorialManager sets 1
 * after its last page, and closing the farewell talk sets 2 and opens the attendance popup.
 */
#include "town/lisa/LisaPopup.h"

#include "data/GExcelTableManager.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/NpcManager.h"
#include "town/lisa/TutorialManager.h"

namespace {

/// The first tutorial's progress once the stamp board has followed it.
constexpr int kStampBoardShown = 2;

// Collects help and achievement timers that stand at 0. The pointers lead into the user's own
// list, so that a Reset reaches the stored timer; they hold only while that list is not resized.
std::vector<NpcData*> ReadyTalks() {
    std::vector<NpcData*> ready;
    for (NpcData& timer : User::instance().mNpcDataList) {
        const auto kind = static_cast<NPCActiveType>(timer.npcActiveType);
        const bool spoken = kind == NPCActiveType::HelpType || kind == NPCActiveType::AchieveType;
        if (spoken && timer.currentCount == 0) ready.push_back(&timer);
    }
    return ready;
}

}  // namespace

void LisaPopup::Declare(engine::Handlers<LisaPopup>& handlers) {
    handlers.Add("ClosePopupUIWnd", &LisaPopup::ClosePopupUIWnd);
}

void LisaPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mDialogLabel, "DialogText");
    Bind(mButtonLabel, "Button/Label");
}

void LisaPopup::ShowPopup() {
    // With no timer ready she still speaks a help line, but nothing is reset or counted.
    int kind = static_cast<int>(NPCActiveType::HelpType);
    if (const std::vector<NpcData*> mRandomList = ReadyTalks(); !mRandomList.empty()) {
        NpcData& timer = *mRandomList[world().random().Range(0, static_cast<int>(mRandomList.size()))];
        kind = timer.npcActiveType;
        timer.Reset();
        ++User::instance().mAchieveData.talkLisaCountData;
    }
    const TData_NPCActive* line = NpcManager::instance().GetRandomData(kind);
    // A kind without lines gives null, which becomes an empty key.
    Say(line ? line->PrintLocaleName : "");
}

void LisaPopup::Say(const std::string& key) {
    mDialogLabel->SetKey(key);
    mButtonLabel->SetKey("UI_Public_Button_Confirm");
    // Calls the base version by name: this class's own ShowPopup calls Say, so an unqualified call
    // would recurse without end.
    UIPopup::ShowPopup();
}

void LisaPopup::ClosePopupUIWnd() {
    // Closes this talk first, because either branch below may open something new.
    PopupUIWnd::instance().CloseUIWnd();
    int& progress = User::instance().mUserData.Tutorial(TutorialType::Tutorial_1);
    if (progress == 0) {
        PlayerServices::current().FirstTimeExperience("tutorial_start");
        TutorialManager::instance().ShowTutorial(TutorialType::Tutorial_1);
    } else if (progress == TutorialManager::kDone) {
        // Being above kDone, 2 still counts as finished, and it keeps later talks from opening the
        // attendance popup again.
        progress = kStampBoardShown;
        PopupUIWnd::instance().ShowAttendPopup();
    }
}
