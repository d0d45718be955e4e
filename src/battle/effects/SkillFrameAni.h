#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// The glow of a team card whose skill is ready: a flash, and a frame that stays lit. Attributes: light, frame (paths).
class SkillFrameAni : public engine::Component {
public:
    void Load(const engine::Attributes& attributes) override;
    void OnEnable() override;

private:
    engine::Routine GlowRoutine();

    engine::Ref<engine::Sprite> mLightSprite;
    engine::Ref<engine::Sprite> mFrameSprite;
};
