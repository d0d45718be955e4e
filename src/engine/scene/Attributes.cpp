/*
 * Turns the text attributes of one scene file element into typed fields. The typed reads fetch
 * their text through `Text`, which marks the attribute as read; an absent attribute leaves the
 * field alone, and text that doesn't parse ends in `FailValue`. `ForEach` opens a nested reader
 * for each matching child element. The reject checks compare these marks with what the element
 * holds, so they belong after all the reads.
 */
#include "engine/scene/Attributes.h"

#include <charconv>

namespace engine {
namespace {

// One bit of `readAttributes_` per attribute, so this can't exceed the 64 bits of that mask.
constexpr std::size_t kMostAttributes = 64;

/// Calls `visit` on each word of a list, until it gives false.
template <class Visitor>
bool AllWords(std::string_view text, Visitor visit) {
    // Runs of separators count as one, so "1, 2" is two words. An empty list visits nothing and
    // still gives true.
    constexpr std::string_view kSeparators = " ,\n\t";
    for (auto start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(kSeparators, start);
        if (!visit(text.substr(start, end - start))) return false;
        start = text.find_first_not_of(kSeparators, end);
    }
    return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // `from_chars` stops at the first character it can't use, so "12px" would pass as 12 without
    // the check on `end`. It also accepts "inf" and "nan" for floats, which `isfinite` turns away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

std::optional<Color> ParseColor(std::string_view text) {
    return text.starts_with('#') ? Color::Parse(text.substr(1)) : std::nullopt;
}

}  // namespace

const std::string* Attributes::Text(std::string_view name) const {
    for (std::size_t i = 0; i < std::min(node_.attributes.size(), kMostAttributes); ++i) {
        if (node_.attributes[i].name != name) continue;
        // The marks are mutable, so that reading works on the const `Attributes` that `ForEach`
        // hands out.
        readAttributes_ |= std::uint64_t{1} << i;
        return &node_.attributes[i].value;
    }
    return nullptr;
}

// The attribute must be present, because the result of `Find` is dereferenced unchecked.
void Attributes::FailValue(std::string_view name, std::string_view expected) const {
    Fail(std::string(name) + "=\"" + *node_.Find(name) + "\" should be " + std::string(expected));
}

void Attributes::Read(std::string_view name, std::string& field) const {
    if (const std::string* text = Text(name)) field = *text;
}

// The order matters: the index of the matching name is cast to the field's type, so "false" is 0
// and "true" is 1.
void Attributes::Read(std::string_view name, bool& field) const { ReadEnum(name, field, {"false", "true"}); }

void Attributes::Read(std::string_view name, int& field) const {
    if (const std::string* text = Text(name); text && !ParseNumber(*text, field)) FailValue(name, "a whole number");
}

void Attributes::Read(std::string_view name, float& field) const {
    if (const std::string* text = Text(name); text && !ParseNumber(*text, field)) FailValue(name, "a number");
}

void Attributes::Read(std::string_view name, Vec2& field) const {
    const std::string* text = Text(name);
    if (!text) return;
    float numbers[2] = {};
    int count = 0;
    // The test of `count` comes first, so a third word fails before it can write past the array.
    const auto take = [&](std::string_view word) { return count < 2 && ParseNumber(word, numbers[count++]); };
    if (!AllWords(*text, take) || count == 0) FailValue(name, "one or two numbers");
    // With one number `count` is 1 and both halves come from `numbers[0]`: "3" gives (3, 3), and
    // "3 4" gives (3, 4).
    field = {numbers[0], numbers[count - 1]};
}

void Attributes::Read(std::string_view name, Color& field) const {
    const std::string* text = Text(name);
    if (!text) return;
    const std::optional<Color> color = ParseColor(*text);
    if (!color) FailValue(name, "a colour like #ffec70");
    field = *color;
}

void Attributes::Read(std::string_view name, Pivot& field) const {
    ReadEnum(name, field,
             {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

void Attributes::Read(std::string_view name, std::vector<float>& field) const {
    const std::string* text = Text(name);
    if (!text) return;
    field.clear();
    if (!AllWords(*text, [&](std::string_view word) { return ParseNumber(word, field.emplace_back()); })) {
        FailValue(name, "a list of numbers");
    }
}

void Attributes::Read(std::string_view name, std::vector<Vec2>& field) const {
    // Without this check an absent attribute would look like an empty list and wipe the field's
    // default.
    if (!Has(name)) return;
    const auto numbers = Get<std::vector<float>>(name);
    if (numbers.size() % 2 != 0) FailValue(name, "a list of pairs");
    field.clear();
    // "0 0 10 5" becomes (0, 0) and (10, 5).
    for (std::size_t i = 0; i < numbers.size(); i += 2) field.emplace_back(numbers[i], numbers[i + 1]);
}

void Attributes::Read(std::string_view name, std::vector<Color>& field) const {
    const std::string* text = Text(name);
    if (!text) return;
    field.clear();
    const auto take = [&](std::string_view word) {
        const std::optional<Color> color = ParseColor(word);
        if (color) field.push_back(*color);
        return color.has_value();
    };
    if (!AllWords(*text, take)) FailValue(name, "a list of colours like #ffec70");
}

GameObject* Attributes::ReadObject(std::string_view name) const {
    const std::string* path = Text(name);
    // An empty path counts as no object rather than as an error. Any other path fails if this
    // reader has no object to start from.
    if (!path || path->empty()) return nullptr;
    GameObject* target = object_ ? object_->Find(*path) : nullptr;
    if (!target) FailValue(name, "the path of an object");
    return target;
}

std::optional<int> Attributes::ReadChoice(std::string_view name, std::initializer_list<std::string_view> names) const {
    const std::string* text = Text(name);
    if (!text) return std::nullopt;
    const auto match = std::ranges::find(names, *text);
    if (match != names.end()) return static_cast<int>(match - names.begin());
    std::string choices = "one of:";
    for (const std::string_view choice : names) choices.append(" ").append(choice);
    FailValue(name, choices);
}

void Attributes::ForEach(std::string_view tag, const std::function<void(const Attributes&)>& read) const {
    // Noted even when no child matches, since `RejectUnread` takes the noted tags as the ones this
    // element may hold.
    readTags_.emplace_back(tag);
    for (const Node& child : node_.children) {
        if (child.tag != tag) continue;
        const Attributes attributes(child, object_);
        read(attributes);
        // Each child is checked as soon as its callback returns, so the callback must finish its
        // reads before that.
        attributes.RejectUnread();
    }
}

void Attributes::RejectUnreadAttributes() const {
    for (std::size_t i = 0; i < node_.attributes.size(); ++i) {
        // The bound comes first because shifting a 64-bit value by 64 or more is undefined. An
        // attribute beyond the limit is never found by `Text`, so it is rejected here.
        if (i < kMostAttributes && readAttributes_ >> i & 1) continue;
        Fail("<" + node_.tag + "> has no attribute \"" + node_.attributes[i].name + "\"");
    }
}

void Attributes::RejectUnread() const {
    RejectUnreadAttributes();
    for (const Node& child : node_.children) {
        if (std::ranges::count(readTags_, child.tag) == 0)
            child.Fail("<" + node_.tag + "> holds no <" + child.tag + ">");
    }
}

}  // namespace engine
