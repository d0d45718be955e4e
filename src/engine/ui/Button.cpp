/*
 * Turns presses and taps into events and a pressed look. Events are raised only while the button
 * is interactable, but the look is reset on each release, even if the button was disabled in
 * between. Toggle adds a value that flips before its own event and the inherited click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/World.h"
#include "engine/scene/loader/Resources.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedSink = 5;
constexpr float kPressedScale = 0.94f;
constexpr float kDisabledBrightness = 0.62f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    object().pose.brightness = interactable ? 1 : kDisabledBrightness;
}

void Button::Load(const Attributes& attributes) {
    Collider::Load(attributes);
    onClick.Load(attributes, "onClick", world().registry());
    onPress.Load(attributes, "onPress", world().registry());
    onRelease.Load(attributes, "onRelease", world().registry());
    attributes.Read("feedback", feedback_);
    SetInteractable(attributes.Get("interactable", true));
}

void Button::OnPress(bool down) {
    ShowPressed(down && interactable_ && feedback_);
    if (interactable_) (down ? onPress : onRelease).Invoke(object());
}

void Button::OnTap() {
    if (interactable_) onClick.Invoke(object());
}

void Button::ShowPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) == pressed) return;
    auto* sprite = object().GetComponent<Sprite>();
    const Picture* sunk = sprite && pressed ? world().resources().FindPicture(sprite->spriteName() + "_down") : nullptr;
    if (sprite) sprite->SetStandIn(sunk);
    // Sets the children's vertical offset outright, so a value put there by other code is lost
    // when the pressed state changes.
    for (const auto& child : object().children()) child->pose.offset.y = sunk ? -kPressedSink : 0;
    object().pose.scale = pressed && !sunk ? Vec2{kPressedScale, kPressedScale} : Vec2{1, 1};
}

void Toggle::SetValue(bool value) {
    value_ = value;
    if (mark_) mark_->SetActive(value);
}

void Toggle::Load(const Attributes& attributes) {
    Button::Load(attributes);
    onChange.Load(attributes, "onChange", world().registry());
    attributes.Read("mark", mark_);
    // Comes after mark_ is read, so that the mark shows the loaded value. SetValue itself does not
    // raise onChange.
    SetValue(attributes.Get("value", false));
}

void Toggle::OnTap() {
    if (!interactable()) return;
    SetValue(!value_);
    onChange.Invoke(object());
    // Checks interactable again, so an onChange handler that disables the toggle also stops
    // onClick.
    Button::OnTap();
}

}  // namespace engine
