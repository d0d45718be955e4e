#pragma once

#include "engine/anim/Tween.h"

namespace engine {

/// Shakes the view of everything below its object. Attributes: amount, length (seconds).
class CameraShake : public Component {
public:
    void Shake();

    void Load(const Attributes& attributes) override;

private:
    float amount_ = 10;
    float length_ = 0.3f;
    Tween rattle_;
    Tween zoom_;
};

}  // namespace engine
