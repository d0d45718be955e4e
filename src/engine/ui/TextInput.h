#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Collider.h"

namespace engine {

class Label;

/// A line of text that the player types after tapping it.
///
/// Attributes, besides a collider's: label and placeholder (paths), value, limit (characters), onChange.
class TextInput : public Collider {
public:
    Action onChange;

    const std::string& value() const { return value_; }
    /// Runs no handler.
    void SetValue(std::string value);

    void SetFocused(bool focused);
    void Type(std::string_view text);
    void Backspace();

    void Load(const Attributes& attributes) override;
    void OnEnable() override { SetValue(value_); }
    void OnDisable() override;

private:
    Ref<Label> label_;
    Ref<GameObject> placeholder_;
    std::string value_;
    int limit_ = 64;
    bool focused_ = false;
};

}  // namespace engine
