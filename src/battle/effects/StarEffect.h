#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// Flips the sprite on its object through numbered frames, pauses unseen, and starts again.
///
/// Attributes: prefix (of the frames' names, which count from 1), frames, frameTime and pause (seconds).
class StarEffect : public engine::Component {
public:
    void Load(const engine::Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { StartRoutine(FlipRoutine()); }
    void OnDisable() override;

private:
    engine::Routine FlipRoutine();

    int currentFrame = 1;
    int EndFrame = 1;
    std::string namePrefix;
    float framRate = 0;
    float effectDeleay = 0;
    engine::Ref<engine::Sprite> effectSprite;
};
