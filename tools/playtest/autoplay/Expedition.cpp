#include "playtest/autoplay/Expedition.h"

#include <fmt/format.h>

#include "battle/combat/BattleCalculator.h"
#include "battle/combat/Monster.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "player/User.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kLongestRunSeconds = 3600;
/// A slide starts this far beside the monster, so that putting the finger down is no hit of its own.
constexpr float kSlideRunUp = 20;
/// Slides end this far to either side of its middle in turn, since one that ends where the last did is no hit.
constexpr float kSlideSwing = 60;

/// The kind of hit that the monster's defences stop least.
DamageType BestHit(const IngameManager& run, const Monster& wild) {
    using BattleCalculator::GetBasicDamage;
    const float touch = GetBasicDamage(run.mUserTouchPower + run.mBuffUserTouchPower, wild.mTouchDefence);
    const float slide = GetBasicDamage(run.mUserSwipePower + run.mBuffUserSwipePower, wild.mSwipeDefence);
    const float shake = GetBasicDamage(run.mUserShakePower + run.mBuffUserShakePower, wild.mShakeDefence);
    if (touch >= std::max(slide, shake)) return DamageType::Touch;
    return slide > shake ? DamageType::Slide : DamageType::Shake;
}

/// One run, a move at a time.
class Expedition {
public:
    explicit Expedition(Hands& hands) : mHands(hands), mDriver(hands.driver()) {}

    RunResult Play() {
        const double deadline = mHands.seconds() + kLongestRunSeconds;
        for (mHands.Rest(); mDriver.world().sceneName() == "GameScene"; mHands.Rest()) {
            if (mHands.seconds() > deadline) throw Failure("this run does not end:\n" + mDriver.DescribeScreen());
            IngameManager& run = *GameManager::instance().mIngameManager;
            TimeFight(run.GetCurrentState() == eBattleState::Battle);
            if (!mHands.ClearPopup()) Move(run);
        }
        return mResult;
    }

private:
    void Move(IngameManager& run) {
        if (run.bPause) {
            mHands.TryTap("PausePopup/PopupBg/ResumeButton") || mHands.TryTap("AutoPopup/Button3");
        } else if (run.bEnd) {
            mResult.won = !run.IsPartyDown();
            mHands.TryTap(mResult.won ? "ResultPopup/Popup/Button2" : "FailPopup/Button3");
        } else if (run.GetCurrentState() == eBattleState::Idle) {
            mHands.TryTap("ExploreButton/ExploreButton");
        } else if (run.GetCurrentState() == eBattleState::EggBattle) {
            mDriver.Shake();
        } else if (run.GetCurrentState() == eBattleState::Battle && run.mMonster->IsFighting()) {
            if (!UseSkill(run)) Strike(run);
        }
    }

    void TimeFight(bool fighting) {
        if (fighting == mFighting) return;
        mFighting = fighting;
        if (fighting) mFightStart = mHands.seconds();
        if (!fighting) mResult.fightSeconds.push_back(mHands.seconds() - mFightStart);
    }

    /// The living members take turns.
    bool UseSkill(const IngameManager& run) {
        const std::vector<int>& living = run.mAllyMonsterIndexList;
        if (User::instance().currentSkillCoolTime > 0 || living.empty()) return false;
        return mHands.TryTap(fmt::format("TeamBox ({})", living[mSkillsUsed++ % living.size()]));
    }

    void Strike(const IngameManager& run) {
        const engine::Rect body = AreaOf(run.mMonster->object());
        switch (BestHit(run, *run.mMonster)) {
            case DamageType::Touch:
                return mDriver.Tap(body.center());
            case DamageType::Slide:
                mSwing = -mSwing;
                return mDriver.Drag({body.min.x - kSlideRunUp, body.center().y}, body.center() + Vec2{mSwing, 0}, 0);
            default:
                return mDriver.Shake();
        }
    }

    Hands& mHands;
    Driver& mDriver;
    RunResult mResult;
    bool mFighting = false;
    double mFightStart = 0;
    std::size_t mSkillsUsed = 0;
    float mSwing = kSlideSwing;
};

}  // namespace

void SetOut(Hands& hands, Destination destination) {
    hands.Press("ExploreBtn");
    hands.Press(fmt::format("Button_{}", destination.region));
    hands.Press(fmt::format("DifficultyPopup/PopupBack/Top/Button ({})", destination.difficulty));
    hands.Press("DifficultyPopup/Button/ConfirmButton");
    hands.Await("the run", [&] { return hands.driver().world().sceneName() == "GameScene"; });
}

RunResult PlayRun(Hands& hands) { return Expedition(hands).Play(); }

}  // namespace playtest
