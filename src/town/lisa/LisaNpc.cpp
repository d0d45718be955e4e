/*
 * Runs an endless cycle of tips for the figure: ten seconds of talk with the bubble open, then
 * sixty of silence. Update hides her separately, and the cycle's timing does not depend on it.
 */
#include "town/lisa/LisaNpc.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/LisaPopup.h"
#include "town/lisa/TutorialManager.h"

namespace {

constexpr float kTipSeconds = 10;
constexpr float kSilentSeconds = 60;
constexpr std::array mNpcHelpTipList{"NPC_HelpTip_001", "NPC_HelpTip_002", "NPC_HelpTip_003", "NPC_HelpTip_004",
                                     "NPC_HelpTip_005", "NPC_HelpTip_006", "NPC_HelpTip_007", "NPC_HelpTip_008",
                                     "NPC_HelpTip_009", "NPC_HelpTip_010"};

}  // namespace

void LisaNpc::Awake() {
    Bind(mInstanceBox, "DialogBox/InstanceBox");
    Bind(mInstanceBoxLabel, "DialogBox/InstanceBox/Label");
    Bind(mFigure, "Figure");
}

// She cannot stand in the room while she talks to the player up close.
void LisaNpc::Update() {
    const bool elsewhere =
        TutorialManager::instance().bIsTutorial || PopupUIWnd::instance().mLisaPopup->isActiveAndEnabled();
    // Only the alpha changes, so the figure stays active and Update can bring her back.
    object().alpha = elsewhere ? 0 : 1;
}

int LisaNpc::DrawTip() {
    // The upper bound is exclusive, so the last place, which holds the previous tip, is never
    // drawn. At the start that place holds 9, so the tenth tip cannot come first.
    const int index = world().cosmeticRandom().Range(0, static_cast<int>(mNpcTipValue.size()) - 1);
    // Moves the drawn number to the end and closes the gap: index 2 of 0 to 9 gives 0, 1, 3 and so
    // on to 9, then 2.
    std::rotate(mNpcTipValue.begin() + index, mNpcTipValue.begin() + index + 1, mNpcTipValue.end());
    return mNpcTipValue.back();
}

engine::Routine LisaNpc::TipRoutine() {
    while (true) {
        mInstanceBoxLabel->SetKey(mNpcHelpTipList[DrawTip()]);
        mInstanceBox->SetActive(true);
        mFigure->SetAnimation(0, "Talk", true);
        co_await engine::Seconds(kTipSeconds);
        mInstanceBox->SetActive(false);
        mFigure->SetAnimation(0, "Idle", true);
        co_await engine::Seconds(kSilentSeconds);
    }
}
