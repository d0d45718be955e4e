/*
 * Takes the team from the town into a run and plays it to the end, one move per rest. Each move
 * reads the state of the run and answers it: resume, leave, explore, shake an egg or fight.
 * TimeFight looks on at every move and turns changes of state into the fight counts. Damage is not
 * counted here but read from the ledger in the world, which SetOut sets up before the run begins.
 */
#include "playtest/autoplay/Expedition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/combat/BattleCalculator.h"
#include "battle/combat/Monster.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "player/User.h"
#include "playtest/autoplay/Ledger.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kLongestRunSeconds = 3600;
/// A slide starts this far beside the monster, so that putting the finger down is no hit of its own.
constexpr float kSlideRunUp = 20;
/// Slides end this far to either side of its middle in turn, since one that ends where the last did is no hit.
constexpr float kSlideSwing = 60;
/// At a player's pace a slide follows a touch on the middle, so it ends further out than the slide distance.
constexpr float kSlideReach = 100;

/// The kind of hit that the monster's defences stop least.
DamageType BestHit(const IngameManager& run, const Monster& wild) {
    using BattleCalculator::GetBasicDamage;
    // Power and buff are added before the defence is applied. A touch wins every tie, and a shake
    // wins a tie with a slide: with 10, 12 and 12 the answer is a shake.
    const float touch = GetBasicDamage(run.mUserTouchPower + run.mBuffUserTouchPower, wild.mTouchDefence);
    const float slide = GetBasicDamage(run.mUserSwipePower + run.mBuffUserSwipePower, wild.mSwipeDefence);
    const float shake = GetBasicDamage(run.mUserShakePower + run.mBuffUserShakePower, wild.mShakeDefence);
    if (touch >= std::max(slide, shake)) return DamageType::Touch;
    return slide > shake ? DamageType::Slide : DamageType::Shake;
}

/// One run, a move at a time.
class Expedition {
public:
    Expedition(Hands& hands, Fighting fighting) : mHands(hands), mDriver(hands.driver()), mFightingStyle(fighting) {}

    RunResult Play() {
        // A copy, because the ledger goes on counting from run to run: 500 before and 800 after
        // make 300 for this one.
        const DamageLedger before = Ledger();
        const double deadline = mHands.seconds() + kLongestRunSeconds;
        for (mHands.Rest(); mDriver.world().sceneName() == "GameScene"; mHands.Rest()) {
            if (mHands.seconds() > deadline) throw Failure("this run does not end:\n" + mDriver.DescribeScreen());
            IngameManager& run = *GameManager::instance().mIngameManager;
            // Comes before the popups are cleared, so that a fight's end is timed at once even
            // when a popup covers it.
            TimeFight(run);
            if (!mHands.ClearPopup()) Move(run);
        }
        mResult.playerDamage = Ledger().player - before.player;
        mResult.touchDamage = Ledger().touches - before.touches;
        mResult.teamDamage = Ledger().team - before.team;
        return mResult;
    }

private:
    // The order matters: a pause hides everything else, and a run that has ended must be left
    // whatever its battle state says. In a state that no branch names, or before the monster
    // fights, the move is let pass.
    void Move(IngameManager& run) {
        if (run.bPause) {
            mHands.TryTap("PausePopup/PopupBg/ResumeButton") || mHands.TryTap("AutoPopup/Button3");
        } else if (run.bEnd) {
            // Has to be read while the end is on screen, since the tap below leads out of the run.
            mResult.won = !run.IsPartyDown();
            mHands.TryTap(mResult.won ? "ResultPopup/Popup/Button2" : "FailPopup/Button3");
        } else if (run.GetCurrentState() == eBattleState::Idle) {
            mHands.TryTap("ExploreButton/ExploreButton");
        } else if (run.GetCurrentState() == eBattleState::EggBattle) {
            mDriver.Shake();
        } else if (run.GetCurrentState() == eBattleState::Battle && run.mMonster->IsFighting()) {
            if (mFightingStyle == Fighting::AtAPlayersPace) return StrikeAtAPlayersPace(run);
            if (!UseSkill(run)) Strike(run);
        }
    }

    DamageLedger& Ledger() { return mDriver.world().Slot<DamageLedger>(); }

    // Called at every move, but acts only when a fight begins or ends, so the times are exact to
    // about one move.
    void TimeFight(IngameManager& run) {
        const bool fighting = run.GetCurrentState() == eBattleState::Battle;
        if (fighting == mFighting) return;
        mFighting = fighting;
        const int living = static_cast<int>(run.mAllyMonsterIndexList.size());
        if (fighting) {
            mFightStart = mHands.seconds();
            mLivingAtStart = living;
            return;
        }
        // With 5 living at the start and 3 at the end, 2 have fallen.
        mResult.fallen += mLivingAtStart - living;
        mResult.mostFallen = std::max(mResult.mostFallen, mLivingAtStart - living);
        mResult.fightSeconds.push_back(mHands.seconds() - mFightStart);
        // The monster is looked at first: if it and the team go down together, the fight is won.
        // With both still standing, the monster has fled.
        const char outcome = run.mMonster->GetCurrentHp() <= 0 ? 'W' : run.IsPartyDown() ? 'L' : 'F';
        mResult.fightsWon += outcome == 'W';
        mResult.fightsLost += outcome == 'L';
        mResult.fights += outcome;
    }

    /// The living members take turns.
    bool UseSkill(const IngameManager& run) {
        const std::vector<int>& living = run.mAllyMonsterIndexList;
        if (User::instance().currentSkillCoolTime > 0 || living.empty()) return false;
        // The counter moves on even if the tap finds no box, so one blocked member does not hold
        // up the others. With 0, 2 and 3 living and a count of 4, 4 % 3 picks the second of them,
        // box 2.
        return mHands.TryTap(fmt::format("TeamBox ({})", living[mSkillsUsed++ % living.size()]));
    }

    void Strike(const IngameManager& run) {
        const engine::Rect body = AreaOf(run.mMonster->object());
        switch (BestHit(run, *run.mMonster)) {
            case DamageType::Touch:
                return mDriver.Tap(body.center());
            case DamageType::Slide:
                mSwing = -mSwing;
                // For a body from 100 to 300 across, the slide starts at 80 and ends at 140 and
                // 260 in turn.
                return mDriver.Drag({body.min.x - kSlideRunUp, body.center().y}, body.center() + Vec2{mSwing, 0}, 0);
            default:
                return mDriver.Shake();
        }
    }

    /// A touch on every beat, a shake on the first of each second and a slide on the third; a skill that is ready
    /// takes the place of a touch.
    void StrikeAtAPlayersPace(const IngameManager& run) {
        // The count runs on from fight to fight, so a fight may begin on any beat.
        const int beat = mBeats++ % Hands::kMovesPerSecond;
        const engine::Rect body = AreaOf(run.mMonster->object());
        if (!UseSkill(run)) mDriver.Tap(body.center());
        if (beat == 0) mDriver.Shake();
        if (beat == 2) {
            mSwing = -mSwing;
            // Only the sign of the swing is used: the slide ends 100 to the left or right of the
            // middle, where the touch just before it landed.
            const float reach = std::copysign(kSlideReach, mSwing);
            mDriver.Drag({body.min.x - kSlideRunUp, body.center().y}, body.center() + Vec2{reach, 0}, 0);
        }
    }

    Hands& mHands;
    Driver& mDriver;
    const Fighting mFightingStyle;
    RunResult mResult;
    int mBeats = 0;
    bool mFighting = false;
    double mFightStart = 0;
    int mLivingAtStart = 0;
    std::size_t mSkillsUsed = 0;
    float mSwing = kSlideSwing;
};

}  // namespace

// Everything adds up except mostFallen, which is the worst single fight: 2 and 3 give 3, while
// fallen gives 5.
FightCounts& FightCounts::operator+=(const FightCounts& more) {
    fightsWon += more.fightsWon;
    fightsLost += more.fightsLost;
    fallen += more.fallen;
    mostFallen = std::max(mostFallen, more.mostFallen);
    playerDamage += more.playerDamage;
    touchDamage += more.touchDamage;
    teamDamage += more.teamDamage;
    return *this;
}

void SetOut(Hands& hands, Destination destination) {
    // Done while still in the town, so that the ledger is there for the first hit.
    KeepDamageLedger(hands.driver().world());
    hands.Press("ExploreBtn");
    hands.Press(fmt::format("Button_{}", destination.region));
    hands.Press(fmt::format("DifficultyPopup/PopupBack/Top/Button ({})", destination.difficulty));
    hands.Press("DifficultyPopup/Button/ConfirmButton");
    // PlayRun goes on only while this scene is up; called any sooner, it would come back with an
    // empty result.
    hands.Await("the run", [&] { return hands.driver().world().sceneName() == "GameScene"; });
}

// Each call starts with fresh counts, so a run taken over halfway is counted only from there.
RunResult PlayRun(Hands& hands, Fighting fighting) { return Expedition(hands, fighting).Play(); }

}  // namespace playtest
