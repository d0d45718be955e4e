// The steps of a run. The fights are in IngameFight.cpp, the two sides in IngameParty.cpp.
#include "battle/run/IngameManager.h"

#include <fmt/format.h>

#include "battle/combat/AllyMonster.h"
#include "battle/combat/Monster.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/input/AutoAttackButton.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/EggMonster.h"
#include "battle/run/GameManager.h"
#include "battle/run/MapManager.h"
#include "battle/run/StepRolls.h"
#include "core/SoundManager.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

constexpr float kWalkSeconds = 2;
constexpr float kTransitionSeconds = 3;
// Used when the config table has no entry for the delay.
constexpr float kDefaultAutoDelay = 0.2f;
constexpr int kStepsBeforeRoulette = 2;
constexpr int kRouletteSpinsADay = 5;

const char* WalkSound(RegionType region) {
    switch (region) {
        case RegionType::Beach:
        case RegionType::Jungle:
            return "Walk_Beach_Jungle";
        case RegionType::Ice:
        case RegionType::Volcano:
            return "Walk_Ice_Volcano";
        default:
            return "Walk_Grassland_Sky";
    }
}

// A step of type None has no encounter and falls through to the result.
eBattleState EncounterOf(ExploreType step) {
    switch (step) {
        case ExploreType::Monster:
            return eBattleState::Battle;
        case ExploreType::Egg:
            return eBattleState::EggBattle;
        case ExploreType::GiftBox:
            return eBattleState::Gift;
        default:
            return eBattleState::Result;
    }
}

}  // namespace

void IngameManager::Declare(engine::Handlers<IngameManager>& handlers) {
    handlers.Add("ExploreButton", &IngameManager::ExploreButton);
    handlers.Add("ReturnHouse", &IngameManager::ReturnHouse);
    handlers.Add("LeftButton", &IngameManager::LeftButton);
    handlers.Add("RightButton", &IngameManager::RightButton);
}

// The members are added in slot order, so an index into mAllyMonsterList is the team slot
// everywhere in this class. Keep that order, and keep empty slots in the list.
void IngameManager::Awake() {
    for (int slot = 0; slot < kTeamSize; ++slot) {
        mAllyMonsterList.push_back(Child<AllyMonster>(fmt::format("../AllyMonsterList/AllyMonster ({})", slot)));
        mAllyMonsterList.back()->mIngameManager = this;
    }
    Bind(mMonster, "../Camera/Arena/Monster");
    mMonster->mIngameManager = this;
    for (EggMonster* egg : Child("../Camera/EggList")->GetComponentsInChildren<EggMonster>())
        mEggMonsterList.push_back(egg);
    mAutoButton = world().FindComponent<AutoAttackButton>();
    // GameManager::Revival reaches the battle through this reference.
    GameManager::instance().mIngameManager = this;
    Dialogs::current().ShowTutorial(static_cast<int>(TutorialType::Tutorial_Ingame));
}

void IngameManager::Start() {
    Init();
    const TData_DesignerConfig* autoDelay = Tables().mDesignerConfigTable.TryGetData("AutoAttack_Delay");
    fAutoDelayTime = autoDelay ? autoDelay->Value : kDefaultAutoDelay;
    // The base powers are read once per scene. What buffs add is kept apart, in the mBuffUser
    // fields, and joined to them in PlayerHit.
    mUserTouchPower = ConstUtil::GetUserTouchPower();
    mUserSwipePower = ConstUtil::GetUserSwipePower();
    mUserShakePower = ConstUtil::GetUserShakePower();
    GameManager& run = GameManager::instance();
    run.mGetEggCount = run.mGetMonsterCount = run.mGetItemCount = 0;
    IngameUIWnd::instance().RefreshItemUI();
}

void IngameManager::Update() {
    // The state's own Update runs even during a pause. The step methods below hold back while a
    // change of state is pending, so a handover with a delay is not asked for again in each frame.
    FSM->Update();
    if (!bPause) UpdateTeamGauges();
    // Nobody follows the finger now, so the release that would end its trail goes unseen.
    if (bPause || bAuto) HideSlideTrail();
    if (FSM->IsStateChanging()) return;
    switch (GetCurrentState()) {
        case eBattleState::Explore:
            return UpdateExplore();
        case eBattleState::Transition:
            return UpdateTransition();
        case eBattleState::Battle:
            return UpdateBattle();
        case eBattleState::EggBattle:
            return UpdateEggBattle();
        case eBattleState::Gift:
            return UpdateGift();
        case eBattleState::Result:
            return UpdateResult();
        default:
            return;
    }
}

// The skill gauge shows the same two values from User for every slot, as the team shares one
// cooldown.
void IngameManager::UpdateTeamGauges() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    const User& user = User::instance();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const AllyMonster& ally = *mAllyMonsterList[slot];
        hud.UpdateTeamHpGauge(slot, ally.GetCurrentHp(), ally.GetMaxHp());
        hud.UpdateTeamSkillCoolGauge(slot, user.currentSkillCoolTime, user.skillCollTime);
    }
}

// Notes the state being left before changing it. The transition and the result read that note from
// GameManager to learn what came before them, so a step that leads to either has to leave through
// here.
void IngameManager::HandOver(eBattleState next, float delay) {
    GameManager::instance().SetPreviousState(GetCurrentState());
    FSM->ChangeState(next, delay);
}

void IngameManager::ExploreButton() {
    // A second press while the step is under way must not pay again.
    if (GetCurrentState() != eBattleState::Idle) return;
    User& user = User::instance();
    ++user.mAchieveData.explorationCountData;
    // Pays what is there when it is less than the price: with a price of 3 and 1 heart left, it
    // takes 1.
    user.UseHeart(std::min(HeartsPerStep(), user.mUserData.Heart));
    FSM->ChangeState(eBattleState::Explore, 0);
}

void IngameManager::ReturnHouse() { GameManager::instance().ReturnHouse(); }

void IngameManager::UpdateExplore() {
    SoundManager::instance().PlaySFX(WalkSound(MapManager::instance().GetRegionType()), 0, true);
    HandOver(eBattleState::Transition, kWalkSeconds);
}

// A step with an encounter passes here twice: Explore, Transition, encounter, Transition, Result.
// Only the first pass comes from Explore, so the second goes to the result.
void IngameManager::UpdateTransition() {
    const bool walkedIn = GetPreviousState() == eBattleState::Explore;
    const eBattleState next = walkedIn ? EncounterOf(MapManager::instance().GetExploreType()) : eBattleState::Result;
    // Not through HandOver, so GameManager keeps the state from before the transition.
    // UpdateResult can then still see Battle, and a party that fell together with the wild monster
    // gets the fail popup.
    FSM->ChangeState(next, kTransitionSeconds);
}

// Waits in this state until the popup is closed, then counts the item once, on the way out.
void IngameManager::UpdateGift() {
    if (ResultUIWnd::instance().CheckIsEnableItemGetPopup()) return;
    HandOver(eBattleState::Transition);
    ++GameManager::instance().mGetItemCount;
    IngameUIWnd::instance().RefreshItemUI();
}

void IngameManager::UpdateResult() {
    // The run stays in this state while its popup is open, and without this check the popup would
    // be opened again each frame.
    if (bEnd) return;
    // Failure is tested before the end of the run, so a party that falls in the last battle does
    // not finish it.
    if (IsPartyDown() && GameManager::instance().GetPreviousState() == eBattleState::Battle) {
        bEnd = true;
        ResultUIWnd::instance().ShowFailPopup(true);
    } else if (MapManager::instance().CheckResult()) {
        FinishRun();
    } else {
        BeginNextStep();
    }
}

void IngameManager::BeginNextStep() {
    MapManager::instance().AddExp();
    ClearUserBuff();
    FSM->ChangeState(eBattleState::Idle, 0);
    // Counted before the roulette is offered, so the earliest offer comes as the second step ends.
    ++mExploreCount;
    OfferRoulette();
}

// At most one offer per run and five a day: at 4 spins an offer is still possible and makes it 5,
// and from then on none is.
void IngameManager::OfferRoulette() {
    int& spinsToday = User::instance().mRoulletteData.roulletteSpinCount;
    if (mExploreCount < kStepsBeforeRoulette || bUseRoullette || spinsToday >= kRouletteSpinsADay) return;
    // Range leaves out its upper bound, so this draws 0 or 1 and half of the chances pass.
    if (world().random().Range(0, 2) != 0) return;
    // The spin is counted as the popup is offered, in the User record itself.
    ++spinsToday;
    bUseRoullette = true;
    Dialogs::current().ShowRoullettePopup();
}

void IngameManager::FinishRun() {
    // Only members on the living list are updated; the fallen are skipped.
    for (int slot : mAllyMonsterIndexList) mAllyMonsterList[slot]->UpdateHp();
    bEnd = true;
    // The last step never reaches BeginNextStep, so its experience is added here.
    MapManager::instance().AddExp();
    ++User::instance().mAchieveData.exploreCountData[MapManager::instance().GetRegionType()];
    ResultUIWnd::instance().ShowResultPopup(true);
}

// The other states have no check for bPause in their step methods, so a pause could not hold them.
bool IngameManager::CanPause() const {
    const eBattleState state = GetCurrentState();
    return state == eBattleState::Idle || state == eBattleState::Battle || state == eBattleState::EggBattle;
}

// Each fighter looks at its own flag, so all of them must be switched together with this one.
void IngameManager::SetPaused(bool paused) {
    bPause = mMonster->bPause = paused;
    // The fallen too: a skill that is already under way may bring one back.
    for (AllyMonster* ally : mAllyMonsterList) ally->bPause = paused;
}

void IngameManager::GamePause() {
    if (!CanPause()) return;
    ResultUIWnd::instance().ShowPasuePopup(true);
    SetPaused(true);
}

void IngameManager::ShowAutoPopup() {
    if (!CanPause()) return;
    ResultUIWnd::instance().ShowAutoPopup(true);
    SetPaused(true);
}

// Ends either kind of pause, since both popups set the same flags.
void IngameManager::GameResume() {
    if (CanPause()) SetPaused(false);
}

void IngameManager::RefreshAuto() {
    bAuto = false;
    mAutoButton->RefreshCount();
}
