/*
 * Runs the popup in which the player picks a difficulty and a team before setting out.
 * `CreateUIObj` binds the widgets and has to come first; `ShowPopup` then redraws everything from
 * the player's data. The buttons write their choice to `User` and redraw from there, so the popup
 * keeps no choice of its own but the team index. `ExploreButton` checks the team and the hearts,
 * and either explains what is lacking or closes the popup and loads the game scene.
 */
#include "battle/worldmap/DifficultyPopup.h"

#include <fmt/format.h>

#include "battle/BattleSignals.h"
#include "battle/run/StepRolls.h"
#include "battle/widgets/EvolutionStar.h"
#include "core/IData.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

// At this many hearts or fewer, the low stamina tip takes the place of the difficulty's own.
constexpr int kFewHearts = 10;
// This list and the next are indexed by difficulty, so their order must match the `Difficulty`
// enum.
constexpr std::array kTips{"UI_Public_Easy_Tip", "UI_Public_Normal_Tip", "UI_Public_Hard_Tip"};
constexpr std::array kButtonSprites{"btn_difficulty_1", "btn_difficulty_2", "btn_difficulty_3"};

struct RollCall {
    int members = 0;
    int alive = 0;
};

/// Counts the current team, and leaves the dead mark on just those who have no hit points.
RollCall MusterTeam() {
    RollCall call;
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const int invenId = ConstUtil::GetTeamInvenId(slot);
        // An empty slot counts neither as a member nor as alive, so `members` of 0 means that
        // there is no team at all.
        if (invenId == kEmptySlot) continue;
        ++call.members;
        Monster_InvenData& member = User::instance().mMonsterInvenList.at(invenId);
        member.Die = member.Hp <= 0;
        if (!member.Die) ++call.alive;
    }
    return call;
}

}  // namespace

void DifficultyPopup::Declare(engine::Handlers<DifficultyPopup>& handlers) {
    handlers.Add("DifficultyButton", &DifficultyPopup::DifficultyButton);
    handlers.Add("LeftButton", &DifficultyPopup::LeftButton);
    handlers.Add("RightButton", &DifficultyPopup::RightButton);
    handlers.Add("AutoTeamSetting", &DifficultyPopup::AutoTeamSetting);
    handlers.Add("ExploreButton", &DifficultyPopup::ExploreButton);
    handlers.Add("CancelButton", &DifficultyPopup::CancelButton);
}

void DifficultyPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    BindChoice(kEasy);
    BindChoice(kNormal);
    BindChoice(kHard);
    for (int n = 0; n < kTeamSize; ++n) BindSlot(n);
    Bind(mTeamNumLabel, "PopupBack/Bottom/TeamNum");
    Bind(mDialogLabel, "PopupBack/Center/InstanceEnd_Bg/DialogLabel");
}

void DifficultyPopup::BindChoice(Difficulty difficulty) {
    // `kNormal` is 1 and gives "PopupBack/Top/Button (1)". The picture and the collider sit on
    // that same object.
    const std::string path = fmt::format("PopupBack/Top/Button ({})", static_cast<int>(difficulty));
    Choice& choice = mChoices[difficulty];
    Bind(choice.mButtonImg, path);
    Bind(choice.mButtonCollider, path);
    Bind(choice.mSlimeIcon, path + "/Icon");
    Bind(choice.mButtonText, path + "/Text");
    Bind(choice.mLockObj, path + "/Lock");
    Bind(choice.mLockLabel, path + "/LockLabel");
}

void DifficultyPopup::BindSlot(int n) {
    const std::string path = fmt::format("PopupBack/Bottom/TeamUI/Grid/TeamBox ({})", n);
    Slot& slot = mSlots[n];
    Bind(slot.mIconSprite, path + "/MonsterIcon");
    Bind(slot.mStarIcon, path + "/Star");
    Bind(slot.mTranscendenceLabel, path + "/TranscendenceLabel");
    Bind(slot.mLevelLabel, path + "/Level_Label");
    // Leaves the slot blank until `RefreshUI` fills it from the team.
    slot.Show(kEmptySlot);
}

void DifficultyPopup::ShowPopup() {
    UIPopup::ShowPopup();
    // `TurnTeam` counts on from this copy, so it is read anew at each opening in case the team was
    // changed elsewhere.
    currentTeamIndex = User::instance().GetCurrentTeam();
    RefreshLocks();
    RefreshTip();
    RefreshUI();
    RefreshDifficultyUI();
}

void DifficultyPopup::RefreshLocks() {
    const auto rank = static_cast<float>(ConstUtil::GetUserRank());
    const bool normalLocked = DesignerConfig::Value(ConfigRow::NormalUnlockRank) > rank;
    const bool hardLocked = normalLocked || DesignerConfig::Value(ConfigRow::HardUnlockRank) > rank;
    const auto rankText = [](const char* name) { return ConstUtil::NumberText(DesignerConfig::Value(name)); };
    SetLock(kEasy, false, "");
    SetLock(kNormal, normalLocked, rankText("UnlockLevel_Normal"));
    SetLock(kHard, hardLocked, normalLocked ? "??" : rankText("UnlockLevel_Hard"));
}

void DifficultyPopup::SetLock(Difficulty difficulty, bool locked, const std::string& neededRank) {
    const Choice& choice = mChoices[difficulty];
    choice.mButtonImg->SetSprite(locked ? "btn_difficulty_lock" : kButtonSprites[difficulty]);
    // The collider is what keeps a locked choice from being pressed, as `DifficultyButton` takes
    // the difficulty it is handed without looking at the rank.
    choice.mButtonCollider->SetEnabled(!locked);
    choice.mButtonText->SetActive(!locked);
    choice.mLockObj->SetActive(locked);
    choice.mLockLabel->SetActive(locked);
    choice.mLockLabel->SetText("Rank:" + neededRank);
}

void DifficultyPopup::RefreshTip() {
    const int difficulty = User::instance().GetDifficulty();
    // Few hearts outrank the difficulty's tip. With enough hearts and a difficulty outside the
    // list, the old text stays.
    if (ConstUtil::GetUserHeart() <= kFewHearts) {
        mDialogLabel->SetKey("UI_Public_Stamina_NotEnough_Tip");
    } else if (IsIndexOf(kTips, difficulty)) {
        mDialogLabel->SetKey(kTips[difficulty]);
    }
}

void DifficultyPopup::RefreshUI() {
    // Teams count from 0 in the data and from 1 on the screen.
    mTeamNumLabel->SetText(fmt::format("{}/{}", User::instance().GetCurrentTeam() + 1, kTeamCount));
    for (int n = 0; n < kTeamSize; ++n) mSlots[n].Show(ConstUtil::GetTeamInvenId(n));
}

void DifficultyPopup::Slot::Show(int invenId) const {
    const bool filled = invenId != kEmptySlot;
    mIconSprite->SetActive(filled);
    mLevelLabel->SetActive(filled);
    // Both marks start hidden, which settles the empty slot. For a filled one, the two helpers
    // below show them again where the monster has something to mark.
    mStarIcon->SetActive(false);
    mTranscendenceLabel->SetActive(false);
    if (!filled) return;

    const Monster_InvenData& member = User::instance().mMonsterInvenList.at(invenId);
    mIconSprite->SetSprite(ConstUtil::GetMonsterIconSprite(member.Id));
    mLevelLabel->SetText(LevelText(member.Lv));
    ShowEvolutionStar(*mStarIcon, ConstUtil::GetEvolutionPhase(member.Id));
    ShowTranscendence(*mTranscendenceLabel, member.TranscendenceLv);
}

void DifficultyPopup::RefreshDifficultyUI() {
    // Shows the marker of the one choice whose index equals the stored difficulty and hides the
    // others.
    for (int i = 0; i < kDifficulties; ++i) mChoices[i].mSlimeIcon->SetActive(i == User::instance().GetDifficulty());
}

void DifficultyPopup::DifficultyButton(IData& data) {
    // Stored first, because both redraws read the difficulty back from `User`.
    User::instance().SetDifficulty(data.iData());
    RefreshDifficultyUI();
    RefreshTip();
}

void DifficultyPopup::TurnTeam(int step) {
    // Adding `kTeamCount` keeps the left turn from going below zero. With three teams, left from 0
    // gives (0 - 1 + 3) % 3 = 2, and right from 2 gives (2 + 1 + 3) % 3 = 0.
    currentTeamIndex = (currentTeamIndex + step + kTeamCount) % kTeamCount;
    User::instance().SetCurrentTeam(currentTeamIndex);
    RefreshUI();
}

void DifficultyPopup::AutoTeamSetting() {
    // Changes the team in the player's data, so the slots have to be drawn again afterwards.
    NS_ConstItem::ConstItem::instance().FillCurrentTeam();
    RefreshUI();
}

void DifficultyPopup::ExploreButton() {
    Dialogs& dialogs = Dialogs::current();
    const RollCall team = MusterTeam();
    // Has to come before the check for living members: an empty team has none alive either and
    // would get the wrong message.
    if (team.members == 0) return dialogs.ShowCommonPopup("UI_Error_NotTeam", CommonPopupType::Team);
    if (team.alive == 0) return dialogs.ShowCommonPopup("UI_Error_Dead_AllMonster", CommonPopupType::None);
    // Asks for the hearts of one step, not of the whole run. At difficulty 2 a step costs 3, so a
    // player with 2 hearts is sent to the shop popup instead.
    if (ConstUtil::GetUserHeart() < HeartsPerStep()) {
        BattleSignals::current().clearHubBackdrop.Emit();
        return dialogs.ShowCommonPopup("UI_Public_Stamina_Empty", CommonPopupType::Shop);
    }
    // Reached only when all three checks have passed; a refused start leaves this popup open.
    Dialogs::current().CloseUIWnd();
    ClosePopup();
    SceneChangeManager::instance().LoadScene("GameScene");
}

void DifficultyPopup::CancelButton() {
    Dialogs::current().CloseUIWnd();
    ClosePopup();
}
