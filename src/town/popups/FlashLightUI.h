#pragma once

#include "engine/scene/Component.h"

/// The beam of light that the hub fades in over a monster or an egg; it works the sprite on its own object.
class FlashLightUI : public engine::Component {
public:
    void ShowFlashLight(float aniTime, int height, engine::Vec2 vPos);

private:
    engine::Routine FadeInRoutine(float aniTime);
};
