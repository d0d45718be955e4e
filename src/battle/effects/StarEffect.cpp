/*
 * Loops a numbered frame animation for as long as the object is enabled. With 3 frames of 0.1
 * seconds and a pause of 1, a round takes 1.3 seconds.
 */
#include "battle/effects/StarEffect.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Sprite.h"

void StarEffect::Load(const engine::Attributes& attributes) {
    attributes.Read("prefix", namePrefix);
    attributes.Read("frames", EndFrame);
    attributes.Read("frameTime", framRate);
    attributes.Read("pause", effectDeleay);
}

void StarEffect::Awake() { Bind(effectSprite, "."); }

void StarEffect::OnDisable() {
    // The loop has no end of its own, and enabling starts another, so the old one must stop here.
    StopAllRoutines();
    if (effectSprite) effectSprite->SetEnabled(false);
}

engine::Routine StarEffect::FlipRoutine() {
    while (true) {
        effectSprite->SetEnabled(true);
        for (currentFrame = 1; currentFrame <= EndFrame; ++currentFrame) {
            effectSprite->SetSprite(namePrefix + std::to_string(currentFrame));
            co_await engine::Seconds(framRate);
        }
        effectSprite->SetEnabled(false);
        co_await engine::Seconds(effectDeleay);
    }
}
