/*
 * Runs a glow in three stages each time the object is enabled: the light rises to 0.6, the frame
 * fades in fully, then the light fades out.
 */
#include "battle/effects/SkillFrameAni.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

constexpr float kFlashAlpha = 0.6f;
// Alpha per frame: the light covers 0.6 in 0.3 seconds, the frame 1 in 0.2, so the whole glow
// lasts about 0.8 seconds.
constexpr float kFlashStep = World::unscaledDeltaTime() / 0.3f * kFlashAlpha;
constexpr float kFrameStep = World::unscaledDeltaTime() / 0.2f;

}  // namespace

void SkillFrameAni::Load(const Attributes& attributes) {
    attributes.Read("light", mLightSprite);
    attributes.Read("frame", mFrameSprite);
}

void SkillFrameAni::OnEnable() { StartRoutine(GlowRoutine()); }

Routine SkillFrameAni::GlowRoutine() {
    // Clears whatever an earlier glow left lit.
    mLightSprite->color.a = 0;
    mFrameSprite->color.a = 0;
    while (mLightSprite->color.a < kFlashAlpha) {
        mLightSprite->color.a += kFlashStep;
        co_await NextFrame();
    }
    while (mFrameSprite->color.a < 1) {
        mFrameSprite->color.a += kFrameStep;
        co_await NextFrame();
    }
    while (mLightSprite->color.a > 0) {
        mLightSprite->color.a -= kFlashStep;
        co_await NextFrame();
    }
}
