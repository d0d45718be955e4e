#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace playtest {

/// What the player can see and touch in one frame; it must not outlive that frame.
class Screen {
public:
    /// A visible object, and the part of the screen that it takes.
    struct Sight {
        engine::GameObject* object;
        engine::Rect area;
    };

    explicit Screen(engine::World& world);

    /// The objects that a target names, in the order of the tree.
    std::vector<Sight> Find(std::string_view target) const;
    /// Where to put a finger on a target; throws Failure when it is not visible or something covers it.
    engine::Vec2 TouchPoint(std::string_view target) const;
    /// The colliders that a finger at their middle would meet, and that do more than block it.
    std::vector<Sight> Tappable() const;
    std::string Describe() const;

private:
    std::optional<engine::Rect> Look(engine::GameObject& object, const engine::Transform& above, engine::Rect clip);
    bool Covers(engine::GameObject& hit, const engine::GameObject& target) const;

    engine::World& mWorld;
    std::vector<Sight> mSights;
};

}  // namespace playtest
