/*
 * Maps the pointer's place along the track to a value from 0 to 1, and shows it through the
 * optional fill and knob.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Slider::SetValue(float value) {
    // A track without width makes FollowFinger divide by zero; 0 / 0 gives NaN, which counts as 0.
    value_ = std::isnan(value) ? 0 : Clamp01(value);
    if (fill_) fill_->fillAmount = value_;
    if (knob_) knob_->position.x = Lerp(Track().min.x, Track().max.x, value_);
}

void Slider::Load(const Attributes& attributes) {
    Collider::Load(attributes);
    onChange.Load(attributes, "onChange", world().registry());
    attributes.Read("knob", knob_);
    attributes.Read("fill", fill_);
    // Kept as read; OnEnable passes it through SetValue, which clamps it.
    attributes.Read("value", value_);
}

Rect Slider::Track() const { return object().widget() ? object().widget()->rect() : area(); }

void Slider::FollowFinger() {
    const Vec2 finger = object().worldTransform().Inverse() * world().input().pointer();
    SetValue((finger.x - Track().min.x) / Track().size().x);
    onChange.Invoke(object());
}

}  // namespace engine
