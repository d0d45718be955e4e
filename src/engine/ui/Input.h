#pragma once

#include <deque>
#include <set>
#include <span>

#include "engine/ui/Collider.h"
#include "platform/Event.h"

namespace engine {

class TextInput;
struct Placement;

/// What the first finger does in this frame.
enum class TouchPhase { None, Began, Moved, Stationary, Ended };

/// The keys that are down, and those that went down or came up in this frame.
struct Keyboard {
    std::set<char32_t> held, pressed, released;
};

/// The player's input in this frame, and its delivery to the widgets.
class Input {
public:
    explicit Input(World& world) : world_(world) {}

    TouchPhase touchPhase() const { return phase_; }
    /// Where the finger is or last was, in layout space.
    Vec2 pointer() const { return pointer_; }
    /// The back key went down in this frame.
    bool backPressed() const { return backPressed_; }
    /// Keeps this frame's back key from whoever asks later.
    void ConsumeBack() { backPressed_ = false; }
    /// While `owner` is shown, the back key runs `onBack` and nobody else sees it. The latest claim holds.
    void ClaimBack(Component& owner, std::function<void()> onBack);
    /// The squared length of the device's acceleration, in multiples of gravity.
    float squaredAcceleration() const;
    const Keyboard& keyboard() const { return keyboard_; }

    /// The collider that a finger at `point` meets, on any layer.
    Collider* HitTest(Vec2 point) const { return Raycast(point, std::nullopt); }
    /// The frontmost collider of `layer` at `point`; colliders of other layers don't block it.
    Collider* Raycast(Vec2 point, std::optional<int> layer) const;
    /// The same among `placements` of the tree as it stands, so that many questions about one frame place it once.
    static Collider* Raycast(std::span<const Placement> placements, Vec2 point, std::optional<int> layer);

    /// The field that gets the typed text; null for none.
    void Focus(TextInput* field);

    void Queue(const platform::Event& event) { queue_.push_back(event); }
    void Update();
    /// Lets go of everything without a click.
    void Reset();

private:
    void Handle(const platform::Event& event);
    void Back();
    void Press();
    void Move(Vec2 to);
    void Release(bool click);

    World& world_;
    std::deque<platform::Event> queue_;
    TouchPhase phase_ = TouchPhase::None;
    Keyboard keyboard_;
    Vec2 pointer_;
    Vec2 pressedAt_;
    bool down_ = false;
    bool backPressed_ = false;
    bool shakeHeld_ = false;
    int lastJolt_ = -1;
    float sensorAcceleration_ = 1;
    Ref<Collider> pressed_;
    Ref<Collider> dragged_;
    Ref<TextInput> focused_;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> backClaims_;
};

/// An event's point, from the top left, in layout space.
inline Vec2 ToLayout(float x, float y) { return {x - kScreenSize.x / 2, kScreenSize.y / 2 - y}; }

}  // namespace engine
