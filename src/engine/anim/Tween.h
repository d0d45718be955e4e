#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Widget;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// How far a change has come after the fraction `t` of its time.
float Eased(Ease ease, float t);

/// A handle on a change over time; it runs whether or not the handle is kept. It ends with its owner's destruction
/// but, unlike a routine, goes on while the owner is hidden. Its start value is read when its delay is over.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Rounds a moved position to whole units.
    Tween SetSnapping() const;
    /// Waits for `previous` to complete, which makes a sequence; ends if that one is killed.
    Tween After(const Tween& previous) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool playing() const;
    /// Stops where it is, without completing.
    void Kill() const;

private:
    std::shared_ptr<State> state_;
};

/// Advances the world's tweens, and completes those of one frame in the order they were started.
class Tweener {
public:
    /// `apply` gets the eased progress and whether to snap; it gives false when its target is gone.
    using Apply = std::function<bool(float progress, bool snap)>;

    explicit Tweener(World& world) : world_(world) {}

    Tween Start(Component& owner, float seconds, Apply apply);
    void Update();

private:
    void Advance(Tween::State& state) const;

    World& world_;
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

namespace tween {

/// Calls `set` with a value that goes from `from` to `to`.
Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set);
/// The same from whatever `get` gives at the start.
Tween To(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Move(Component& owner, GameObject& object, Vec2 to, float seconds);
Tween MoveX(Component& owner, GameObject& object, float to, float seconds);
Tween MoveY(Component& owner, GameObject& object, float to, float seconds);
Tween Scale(Component& owner, GameObject& object, Vec2 to, float seconds);
Tween Rotate(Component& owner, GameObject& object, float toDegrees, float seconds);
Tween Fade(Component& owner, GameObject& object, float toAlpha, float seconds);
Tween Tint(Component& owner, Widget& widget, Color to, float seconds);
/// Rattles the object by up to `strength`, dying down; its position is left alone.
Tween Shake(Component& owner, GameObject& object, float strength, float seconds);
/// Only waits: for an `OnComplete`, or as a gap in a sequence.
Tween Wait(Component& owner, float seconds);

}  // namespace tween
}  // namespace engine
