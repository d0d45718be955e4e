// The timers that run while the game does, and the catch-up for the time it didn't.
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "player/User.h"

namespace {

constexpr int kSecondsPerMinute = 60;
/// A walker regains one part in this many of its hit points a minute.
constexpr int kRecoveryParts = 100;

}  // namespace

// Expects to be called once: nothing here ends a routine that is already running, so a second call
// would add another set and the counters would run down twice as fast.
void User::StartClocks() {
    StartRoutine(HeartRoutine());
    StartRoutine(SkillCooldownRoutine());
    StartRoutine(HouseAdRoutine());
    StartRoutine(WalkerRecoveryRoutine());
}

engine::Routine User::HeartRoutine() {
    // The wait is the loop's step, so that `continue` passes through it too. As the last line of
    // the body it would be skipped before `bLoad`, and the loop would spin without yielding.
    for (;; co_await engine::Seconds(1)) {
        if (!bLoad) continue;
        for (NpcData& npc : mNpcDataList) npc.TimeCount();
        for (AutoHatch_Data& slot : mAutoHatchDataList) slot.TimeCount();
        TickHeart();
    }
}

// Works through one second of the wait; the heart comes on the call that finds `lastTime` at 0 or
// below. With 3 of 5 hearts the fourth starts a new wait, while with 4 of 5 the fifth fills them
// and leaves 0.
void User::TickHeart() {
    UserData& profile = mUserData;
    if (profile.Heart >= profile.MaxHeart) return;
    if (profile.lastTime > 0) {
        --profile.lastTime;
        return;
    }
    // Restarted before the grant saves, or a crash would leave the next heart due at once.
    profile.lastTime = profile.Heart + 1 < profile.MaxHeart ? SecondsPerHeart() : 0;
    // The count is below the maximum here, so the sum cannot pass it and `AddHeart` leaves the new
    // `lastTime` alone.
    AddHeart(1, true);
}

engine::Routine User::SkillCooldownRoutine() {
    while (true) {
        if (currentSkillCoolTime > 0) currentSkillCoolTime -= world().deltaTime();
        co_await engine::NextFrame();
    }
}

engine::Routine User::HouseAdRoutine() {
    while (true) {
        // The offer is drawn once, on the step from 1 to 0. The count then rests at 0 until
        // `ResetHouseAd` winds it up again.
        if (currentHouseAdTime > 0 && --currentHouseAdTime == 0) {
            currentHouseAdType = world().random().Range(0, 2) == 1 ? HouseAdType::Box : HouseAdType::Vorna;
        }
        co_await engine::Seconds(1);
    }
}

void User::ResetHouseAd() {
    currentHouseAdType = HouseAdType::None;
    currentHouseAdTime = houseAdFillTime;
}

engine::Routine User::WalkerRecoveryRoutine() {
    while (true) {
        co_await engine::Seconds(kSecondsPerMinute);
        RecoveryMonster(1);
    }
}

void User::RecoveryMonster(int minute) {
    for (const Walk_InvenData& walker : mWalkInvenList) {
        // A walker names its monster by position in the list, so a position outside it is passed
        // over.
        if (!IsIndexOf(mMonsterInvenList, walker.invenId)) continue;
        Monster_InvenData& monster = mMonsterInvenList[walker.invenId];
        if (monster.Hp >= monster.MaxHp) continue;
        monster.Die = false;
        // At least 1, or a monster with fewer than 100 hit points would never heal. With 250 it
        // regains 2 a minute. The 64-bit type keeps the product with a long absence from
        // overflowing before it is capped.
        const std::int64_t step = std::max(monster.MaxHp / kRecoveryParts, 1);
        monster.Hp = std::min(Saturate(monster.Hp + minute * step), monster.MaxHp);
    }
}

void User::CheckTime() {
    const platform::DateTime now = world().device().clock.SteadyNow();
    for (AutoHatch_Data& slot : mAutoHatchDataList) {
        if (slot.Id != 0) slot.CatchUp(now);
    }
    if (!mUserData.HasSaveTime()) return;

    const int seconds = mUserData.SecondsFrom(now);
    RecoveryMonster(seconds / kSecondsPerMinute);
    if (mUserData.Heart >= mUserData.MaxHeart) {
        mUserData.lastTime = 0;
        return;
    }
    for (NpcData& npc : mNpcDataList) npc.SetTime(seconds);
    CatchUpHearts(seconds);
}

// Expects fewer hearts than the maximum. 700 seconds earn 2 hearts and leave a rest of 100: a wait
// of 200 shrinks to 100, and one of 80 becomes 80 + 60 - 100 = 40. A wait of 10 becomes -30, which
// `TickHeart` treats as due.
void User::CatchUpHearts(int seconds) {
    UserData& profile = mUserData;
    const int earned = seconds / heartFillTime;
    const int rest = seconds % heartFillTime;
    if (SaturatingAdd(profile.Heart, earned) >= profile.MaxHeart) {
        profile.lastTime = 0;
    } else {
        // A heart that came due within the rest is not among those earned: it follows within a minute.
        profile.lastTime = SaturatingAdd(profile.lastTime, rest < profile.lastTime ? -rest : kSecondsPerMinute - rest);
    }
    // Comes last because it saves, and the save has to hold the new `lastTime`.
    AddHeart(earned, true);
}

void User::LoadTime() {
    const platform::DateTime now = world().device().clock.SteadyNow();
    mUserData.Stamp(now);
    for (AutoHatch_Data& slot : mAutoHatchDataList) {
        // A year of 0 marks a slot that has no start yet. Stamping the others again would restart
        // their hatching at every save.
        if (slot.Year == 0 && slot.Id != 0) slot.Stamp(now);
    }
}
