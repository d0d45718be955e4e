#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "services/ads/RewardVideoType.h"

/// Remembers what an ad was asked for, so that one that ends late cannot pay into another scene, monster or slot.
class RewardClaim {
public:
    RewardClaim(engine::World& world, RewardVideoType type, int index);

    bool StillHolds() const;

private:
    RewardVideoType mType;
    int mIndex;
    /// An object that ends with the scene.
    engine::Ref<engine::GameObject> mScene;
    std::optional<std::vector<int>> mTarget;
};
