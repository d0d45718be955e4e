#pragma once

#include "engine/scene/Component.h"

/// A pooled burst under the player's finger, which goes back to the pool a second after it is shown.
class TouchEffect : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override { bAni = false; }

private:
    engine::Routine BurstRoutine();

    bool bAni = false;
};
