/*
 * Times a burst from the moment it is enabled and returns its object to the pool, with `bAni`
 * preventing a second timer.
 */
#include "battle/effects/TouchEffect.h"

#include "battle/effects/EffectManager.h"

namespace {
constexpr float kBurstLifetime = 1;
}

void TouchEffect::OnEnable() {
    if (!bAni) StartRoutine(BurstRoutine());
}

engine::Routine TouchEffect::BurstRoutine() {
    bAni = true;
    co_await engine::Seconds(kBurstLifetime);
    EffectManager::instance().ReturnPool(object());
}
