#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Flies its object round a fixed path, facing the way it goes. Attributes: path ("x y, x y, ...").
class ButterFly : public engine::Component {
public:
    void Load(const engine::Attributes& attributes) override;
    void Awake() override { vLastPos = object().position; }
    void Update() override;

private:
    int currentNum = 0;  ///< The next waypoint.
    std::vector<engine::Vec2> vPos;
    engine::Vec2 vLastPos;  ///< Where the last waypoint was reached.
};
