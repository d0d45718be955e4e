#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Collider.h"

namespace engine {

/// A collider that runs handlers. Pressed, it shows its sprite's "_down" twin with its children sunk, or shrinks a
/// little when there is no twin; disabled, it is dimmed.
///
/// Attributes, besides a collider's: onClick, onPress, onRelease, interactable, feedback (false: no pressed look).
class Button : public Collider {
public:
    Action onClick;
    Action onPress;
    /// The finger has let go, on the button or off it.
    Action onRelease;

    bool interactable() const { return interactable_; }
    /// A button that is not interactable still blocks the finger.
    void SetInteractable(bool interactable);

    void Load(const Attributes& attributes) override;
    void OnDisable() override { ShowPressed(false); }
    void OnPress(bool down) override;
    void OnTap() override;

private:
    void ShowPressed(bool pressed);

    bool interactable_ = true;
    bool feedback_ = true;
    bool pressed_ = false;
};

/// A button that flips a mark on and off.
///
/// Attributes, besides a button's: mark (the path of the object shown while on), value, onChange.
class Toggle : public Button {
public:
    Action onChange;

    bool value() const { return value_; }
    /// Runs no handler.
    void SetValue(bool value);

    void Load(const Attributes& attributes) override;
    void OnTap() override;

private:
    Ref<GameObject> mark_;
    bool value_ = false;
};

}  // namespace engine
