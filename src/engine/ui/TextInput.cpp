/*
 * Holds a line of text and mirrors it in a label and a placeholder. Edits and changes of focus go
 * through SetValue, which refreshes both; typing and deleting then run onChange.
 */
#include "engine/ui/TextInput.h"

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

void TextInput::SetValue(std::string value) {
    value_ = std::move(value);
    if (placeholder_) placeholder_->SetActive(value_.empty() && !focused_);
    if (!label_) return;
    label_->style.markup = false;
    label_->SetText(focused_ ? value_ + "|" : value_);
}

void TextInput::SetFocused(bool focused) {
    focused_ = focused;
    SetValue(value_);
}

void TextInput::Type(std::string_view text) {
    const std::string longer = value_ + std::string(text);
    // Text that would pass the limit is refused whole, not shortened.
    if (std::ranges::count_if(longer, StartsCharacter) > limit_) return;
    SetValue(longer);
    onChange.Invoke(object());
}

void TextInput::Backspace() {
    const auto last = std::find_if(value_.rbegin(), value_.rend(), StartsCharacter);
    if (last == value_.rend()) return;
    // The reverse iterator's base lies one past the character's first byte, so stepping back drops
    // all its bytes.
    SetValue(std::string(value_.begin(), last.base() - 1));
    onChange.Invoke(object());
}

void TextInput::Load(const Attributes& attributes) {
    Collider::Load(attributes);
    onChange.Load(attributes, "onChange", world().registry());
    attributes.Read("label", label_);
    attributes.Read("placeholder", placeholder_);
    attributes.Read("value", value_);
    attributes.Read("limit", limit_);
}

void TextInput::OnDisable() {
    if (focused_) world().input().Focus(nullptr);
}

}  // namespace engine
