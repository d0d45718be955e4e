/*
 * Turns its object by ten degrees a second whatever the frame rate, a full turn in 36 seconds.
 */
#pragma once

#include "engine/scene/World.h"

/// The hand of the house's clock.
class Clock_UI : public engine::Component {
public:
    void Update() override {
        fRotationZ -= kDegreesPerSecond * world().deltaTime();
        object().rotation = fRotationZ;
    }

private:
    static constexpr float kDegreesPerSecond = 10;

    float fRotationZ = 0;
};
