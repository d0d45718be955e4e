/*
 * Turns queued platform events into one frame's touch phase, keys and back flag, and delivers them
 * to colliders. Update resets the per-frame state, then handles events until one of them needs the
 * frame for itself. A press picks the collider under the finger as pressed_; moving far enough may
 * hand the gesture to dragged_, on the same object or above it, and the release ends whichever is
 * left. On release both members are cleared before their handlers run, so a handler finds no
 * gesture in progress.
 */
#include "engine/ui/Input.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/World.h"
#include "engine/ui/TextInput.h"
#include "platform/Device.h"

namespace engine {
namespace {

using Type = platform::Event::Type;

constexpr float kDragThreshold = 12;
// A hand shakes a phone about four times a second, so that is what the held key does.
constexpr int kFramesBetweenJolts = 15;
constexpr float kSquaredJolt = 9;

/// The nearest collider, on `from`'s object or above it, for which `wants` holds.
template <class Wants>
Collider* FindUpward(const Collider* from, Wants wants) {
    for (const GameObject* object = from ? &from->object() : nullptr; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider && collider->enabled() && wants(*collider)) return collider;
        }
    }
    return nullptr;
}

}  // namespace

float Input::squaredAcceleration() const {
    // A held shake key reports 3 g, squared to 9, but only in the frame of a jolt; other frames
    // give the sensor's value.
    return lastJolt_ == world_.frameCount() ? kSquaredJolt : sensorAcceleration_;
}

Collider* Input::Raycast(Vec2 point, std::optional<int> layer) const {
    return Raycast(PlaceTree(world_), point, layer);
}

Collider* Input::Raycast(std::span<const Placement> placements, Vec2 point, std::optional<int> layer) {
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        // Without a layer, value_or compares the object's layer with itself, so no object is
        // skipped for its layer.
        if (!placement->clip.Contains(point) || placement->object->layer != layer.value_or(placement->object->layer)) {
            continue;
        }
        auto* collider = placement->object->GetComponent<Collider>();
        // A transform flattened to zero scale has no inverse, so its collider can't be hit.
        if (!collider || !collider->enabled() || placement->transform.Determinant() == 0) continue;
        if (collider->area().Contains(placement->transform.Inverse() * point)) return collider;
    }
    return nullptr;
}

void Input::Focus(TextInput* field) {
    if (field == focused_.get()) return;
    if (focused_) focused_->SetFocused(false);
    focused_ = field;
    if (field) field->SetFocused(true);
    world_.device().system.SetTextInput(field != nullptr);
}

void Input::Update() {
    backPressed_ = false;
    keyboard_.pressed.clear();
    keyboard_.released.clear();
    phase_ = down_ ? TouchPhase::Stationary : TouchPhase::None;
    // With the key held since frame 100, the next jolt falls on frame 115.
    if (shakeHeld_ && world_.frameCount() - lastJolt_ >= kFramesBetweenJolts) lastJolt_ = world_.frameCount();
    // A press, a release and a back key each get a frame of their own, however quickly they came.
    while (!queue_.empty() && phase_ != TouchPhase::Began && phase_ != TouchPhase::Ended && !backPressed_) {
        // The move stays visible as Moved for this frame; handling the release now would overwrite
        // it with Ended.
        if (queue_.front().type == Type::PointerUp && phase_ == TouchPhase::Moved) break;
        const platform::Event event = std::move(queue_.front());
        queue_.pop_front();
        Handle(event);
    }
}

void Input::Handle(const platform::Event& event) {
    const Vec2 point = ToLayout(event.x, event.y);
    switch (event.type) {
        case Type::PointerDown:
            // A second press without a release between ends the first gesture, with no tap.
            Release(false);
            pointer_ = point;
            return Press();
        case Type::PointerMove:
            return Move(point);
        case Type::PointerUp:
            Move(point);
            return Release(true);
        case Type::Wheel:
            FindUpward(HitTest(point), [&](Collider& collider) { return collider.OnWheel(event.wheel); });
            return;
        case Type::Back:
            return Back();
        case Type::ShakeHeld:
        case Type::ShakeReleased:
            shakeHeld_ = event.type == Type::ShakeHeld;
            if (shakeHeld_) lastJolt_ = world_.frameCount();
            return;
        case Type::Acceleration:
            sensorAcceleration_ = event.x * event.x + event.y * event.y + event.z * event.z;
            return;
        case Type::Text:
            if (focused_) focused_->Type(event.text);
            return;
        case Type::Backspace:
            if (focused_) focused_->Backspace();
            return;
        case Type::KeyDown:
            keyboard_.held.insert(event.key);
            keyboard_.pressed.insert(event.key);
            return;
        case Type::KeyUp:
            keyboard_.held.erase(event.key);
            keyboard_.released.insert(event.key);
            return;
        default:
            return;
    }
}

void Input::ClaimBack(Component& owner, std::function<void()> onBack) {
    // Drops the claims whose owner is gone along with this owner's earlier one, so an owner holds
    // one claim and it becomes the latest.
    std::erase_if(backClaims_, [&](const auto& claim) { return !claim.first || claim.first.get() == &owner; });
    backClaims_.emplace_back(&owner, std::move(onBack));
}

void Input::Back() {
    for (auto claim = backClaims_.rbegin(); claim != backClaims_.rend(); ++claim) {
        // A copy, because it may make a claim of its own.
        if (claim->first && claim->first->isActiveAndEnabled()) return std::function(claim->second)();
    }
    // Reached only when no claim has an active owner.
    backPressed_ = true;
}

void Input::Press() {
    down_ = true;
    phase_ = TouchPhase::Began;
    pressedAt_ = pointer_;
    pressed_ = HitTest(pointer_);
    // Anything but a text field gives null here, so a press elsewhere takes the focus away.
    Focus(dynamic_cast<TextInput*>(pressed_.get()));
    if (Collider* holder = FindUpward(pressed_, [](Collider& collider) { return collider.TakesDrags(); })) {
        holder->OnGrab();
    }
    if (pressed_) pressed_->OnPress(true);
}

void Input::Move(Vec2 to) {
    if (!down_ || to == pointer_) return;
    const Vec2 from = std::exchange(pointer_, to);
    phase_ = TouchPhase::Moved;
    if (pressed_ && !dragged_ && Distance(to, pressedAt_) > kDragThreshold) {
        dragged_ = FindUpward(pressed_, [](Collider& collider) { return collider.TakesDrags(); });
        // Emptying pressed_ is what stops Release from making a tap of the drag.
        if (dragged_) std::exchange(pressed_, nullptr)->OnPress(false);
    }
    // Only the latest step is passed on; the way covered before the threshold is not made up.
    if (dragged_ && dragged_->isActiveAndEnabled()) dragged_->OnDrag(to - from);
}

void Input::Release(bool click) {
    // With no finger down there is nothing to end, so Reset and a new press can call this at any
    // time.
    if (!std::exchange(down_, false)) return;
    phase_ = TouchPhase::Ended;
    if (const Ref<Collider> dragged = std::exchange(dragged_, nullptr)) dragged->OnDragEnd();
    const Ref<Collider> pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    // The pressed look goes first: it makes a button smaller than it was when the finger came down.
    pressed->OnPress(false);
    // pressed is tested again because its OnPress handlers may have destroyed it, and the finger
    // must still be over the same collider.
    if (click && pressed && HitTest(pointer_) == pressed.get()) pressed->OnTap();
}

void Input::Reset() {
    queue_.clear();
    keyboard_ = {};
    shakeHeld_ = false;
    Release(false);
}

}  // namespace engine
