/*
 * Answers, when asked, whether the player has just made a touch, slide or shake attack, and starts
 * that attack's cooldown with each yes. Update runs the three cooldowns down. The checks for the
 * ordinary target and for the wild eggs share their code and differ in the raycast passed in as a
 * member pointer. They also share the cooldown flags and the last touch position, so a hit on one
 * kind of target holds back the other.
 */
#include "battle/input/InputManager.h"

#include "battle/effects/EffectManager.h"
#include "core/SoundManager.h"
#include "data/DesignerConfig.h"
#include "engine/scene/World.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Input.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr float kShakeInterval = 0.05f;
/// The squared acceleration, in multiples of gravity, from which a jolt counts.
constexpr float kShakeThreshold = 5;

// The timer counts up while the flag is set, and what runs over the length is dropped. With a
// length of 0.05 and frames of 0.02 seconds, the cooldown ends on the third frame and the next
// starts from 0.
void CoolDown(bool& running, float& timer, float length, float delta) {
    if (!running) return;
    timer += delta;
    if (timer < length) return;
    timer = 0;
    running = false;
}

}  // namespace

void InputManager::AwakeSelf() {
    minDist = DesignerConfig::Value("DamageDistance_Slide");
    fTouchDelay = DesignerConfig::Value("DamageInterval_Touch");
    fSlideDelay = DesignerConfig::Value("DamageInterval_Slide");
    fShakeDelay = kShakeInterval;
    object().MakePersistent();
    bLoad = true;
}

void InputManager::Update() {
    const float delta = world().deltaTime();
    CoolDown(bTouch, fCurrentTouchDelay, fTouchDelay, delta);
    CoolDown(bSlideDelay, fCurrentSlideDelay, fSlideDelay, delta);
    CoolDown(bShakeDelay, fCurrentShakeDelay, fShakeDelay, delta);
}

bool InputManager::IsMouseTouch() { return CheckTouch(&InputManager::isRaycast); }

bool InputManager::IsSlide() { return CheckSlide(&InputManager::isRaycast); }

bool InputManager::eggIsMouseTouch() { return CheckTouch(&InputManager::eggIsRaycast); }

bool InputManager::eggIsSlide() { return CheckSlide(&InputManager::eggIsRaycast); }

bool InputManager::isRaycast(Vec2 mousePos) { return world().input().Raycast(mousePos, kTargetLayer) != nullptr; }

bool InputManager::eggIsRaycast(Vec2 mousePos) {
    const engine::Collider* egg = world().input().Raycast(mousePos, kWildEggLayer);
    // A miss leaves the egg of an earlier hit in place, so read currentHitObj just after a check
    // that returned true.
    if (egg) currentHitObj = &egg->object();
    return egg != nullptr;
}

bool InputManager::CheckTouch(Aim aim) {
    const TouchPhase phase = world().input().touchPhase();
    // The slide trail is put out here, so this check has to be asked on the frame the finger
    // lifts, even though it then returns false.
    if (phase == TouchPhase::Ended) EffectManager::instance().ShowSlideEffect({}, false, false);
    if (phase != TouchPhase::Began) return false;

    const Vec2 finger = world().input().pointer();
    EffectManager::instance().ShowTouchEffect(finger, true);
    // The touch effect has been shown by now, whether or not the touch counts. A touch that is
    // refused does not move lastTouchPosition.
    if (bTouch || !(this->*aim)(finger)) return false;
    bTouch = true;
    lastTouchPosition = finger;
    return true;
}

bool InputManager::CheckSlide(Aim aim) {
    if (world().input().touchPhase() != TouchPhase::Moved) return false;
    const Vec2 finger = world().input().pointer();
    EffectManager::instance().ShowSlideEffect(finger, true, true);
    if (Distance(finger, lastTouchPosition) <= minDist) return false;

    // The start point moves on before the cooldown and the aim are checked. A slide that fails
    // either has used up its distance, and the finger must travel more than minDist again.
    lastTouchPosition = finger;
    if (bSlideDelay || !(this->*aim)(finger)) return false;
    bSlideDelay = true;
    SoundManager::instance().PlaySFX("ManualSlide", 0, true);
    return true;
}

bool InputManager::IsShake() {
    // The reading is squared: a jolt of 2 g gives 4 and is ignored, one of 3 g gives 9 and counts.
    if (bShakeDelay || world().input().squaredAcceleration() < kShakeThreshold) return false;
    bShakeDelay = true;
    SoundManager::instance().PlaySFX("ManualShake", 0, true);
    return true;
}
