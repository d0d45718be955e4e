#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Collider.h"

namespace engine {

class Sprite;

/// A value from 0 to 1 that the finger sets along the object's widget.
///
/// Attributes, besides a collider's: value, knob and fill (paths; the fill is a filled sprite), onChange.
class Slider : public Collider {
public:
    Action onChange;

    float value() const { return value_; }
    /// Runs no handler.
    void SetValue(float value);

    void Load(const Attributes& attributes) override;
    void OnEnable() override { SetValue(value_); }
    bool TakesDrags() const override { return true; }
    void OnGrab() override { FollowFinger(); }
    void OnDrag(Vec2) override { FollowFinger(); }

private:
    Rect Track() const;
    void FollowFinger();

    Ref<GameObject> knob_;
    Ref<Sprite> fill_;
    float value_ = 0;
};

}  // namespace engine
