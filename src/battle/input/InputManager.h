#pragma once

#include "core/MonoSingleton.h"

/// Turns fingers and jolts into the player's three attacks, each with a cooldown of its own.
/// Whoever fights asks once a frame for a touch, a slide and a shake, in that order.
class InputManager : public Utils::MonoSingleton<InputManager> {
public:
    /// The collider layer of the wild monster and of the hatch screen's egg.
    static constexpr int kTargetLayer = 9;
    static constexpr int kWildEggLayer = 10;

    bool IsMouseTouch();
    bool IsSlide();
    bool IsShake();
    // The same, aimed at the wild eggs; `currentHitObj` is the one that was hit.
    bool eggIsMouseTouch();
    bool eggIsSlide();

    bool isRaycast(engine::Vec2 mousePos);
    bool eggIsRaycast(engine::Vec2 mousePos);
    engine::Vec2 GetLastTouchPosition() const { return lastTouchPosition; }
    bool CheatKey() const { return false; }

    void AwakeSelf() override;
    void Update() override;

    // The screen in whose units the finger is measured, whatever the window's size.
    static constexpr float defaultSceenX = engine::kScreenSize.x;
    static constexpr float defaultSceenY = engine::kScreenSize.y;
    float minDist = 50;  ///< How far a slide must go.
    float fTouchDelay = 0;
    float fCurrentTouchDelay = 0;
    float fSlideDelay = 0;
    float fCurrentSlideDelay = 0;
    float fShakeDelay = 0;
    float fCurrentShakeDelay = 0;
    // Whether each cooldown is running.
    bool bTouch = false;
    bool bSlideDelay = false;
    bool bShakeDelay = false;
    engine::Vec2 lastTouchPosition = engine::kScreenRect.min;
    engine::Ref<engine::GameObject> currentHitObj;

private:
    using Aim = bool (InputManager::*)(engine::Vec2);

    bool CheckTouch(Aim aim);
    bool CheckSlide(Aim aim);
};
