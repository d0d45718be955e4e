#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes its object pulse between two alphas while it is enabled. Attributes: from, to, duration (one way).
class TweenAlpha : public Component {
public:
    void Load(const Attributes& attributes) override;
    void OnEnable() override { time_ = 0; }
    void OnDisable() override { object().pose.alpha = 1; }
    void Update() override;

private:
    float from_ = 1;
    float to_ = 0;
    float duration_ = 1;
    float time_ = 0;
};

}  // namespace engine
