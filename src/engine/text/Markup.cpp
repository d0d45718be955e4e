/*
 * Splits a text at its tags and reports each stretch with the look in force for it. Reader holds
 * that look as stacks of colors and sizes and two flags; ParseMarkup turns the stretches into
 * letters, and StripMarkup joins them. Both go through the same Reader, so they agree on what
 * counts as a tag.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "platform/Unicode.h"

namespace engine {
namespace {

// Just long enough for "<sprite=400>", the longest number that NumberAfter accepts.
constexpr std::size_t kLongestTag = 12;
constexpr int kLargestNumber = 400;

std::optional<int> NumberAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    int number = 0;
    // Points at the closing bracket, where the number has to end: "<size=20>" gives 20, while
    // "<size=>" and "<size=20px>" give nothing.
    const char* last = tag.data() + tag.size() - 1;
    const auto [end, error] = std::from_chars(tag.data() + prefix.size(), last, number);
    if (error != std::errc() || end != last || number < 0 || number > kLargestNumber) return std::nullopt;
    return number;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

/// Follows the markup through a text.
class Reader {
public:
    /// Calls `onText` for each stretch between tags, and `onSprite` for each inline sprite.
    template <class OnText, class OnSprite>
    void Read(std::string_view text, OnText onText, OnSprite onSprite) {
        std::size_t start = 0;
        for (auto open = text.find_first_of("[<"); open != text.npos; open = text.find_first_of("[<", open + 1)) {
            const std::size_t close = text.substr(open, kLongestTag).find(text[open] == '[' ? ']' : '>');
            // No closing bracket within reach, so this one is ordinary text.
            if (close == text.npos) continue;
            const std::string_view tag = text.substr(open, close + 1);
            // Taken before Apply changes the state, because the text in front of the tag still has
            // the old look. In "a<b>b", the first stretch is "a", not bold.
            const Letter before = look();
            const std::optional<int> sprite = NumberAfter(tag, "<sprite=");
            // As start does not move, an unknown tag becomes part of the next stretch and is shown
            // as written.
            if (!sprite && !Apply(tag)) continue;
            onText(text.substr(start, open - start), before);
            if (sprite) onSprite(*sprite, before);
            start = open + tag.size();
        }
        onText(text.substr(start), look());
    }

private:
    // The values are given by position and must follow the order of Letter's fields.
    Letter look() const { return {0, std::nullopt, Innermost(colors_), Innermost(sizes_), bold_, subscript_}; }

    bool Apply(std::string_view tag) {
        if (tag == "<b>" || tag == "</b>") {
            bold_ = tag == "<b>";
        } else if (tag == "<sub>" || tag == "</sub>") {
            subscript_ = tag == "<sub>";
        } else if (tag == "[-]") {
            // A closing tag with nothing to close is still a tag and disappears from the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "</size>") {
            // The same holds here. A size of 0 fails the test below, so "<size=0>" stays visible
            // as text.
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (const auto size = NumberAfter(tag, "<size="); size > 0) {
            sizes_.push_back(static_cast<float>(*size));
        } else if (const auto color = tag[0] == '[' ? Color::Parse(tag.substr(1, tag.size() - 2)) : std::nullopt) {
            colors_.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    bool bold_ = false;
    bool subscript_ = false;
};

void Append(std::vector<Letter>& letters, std::string_view text, Letter look) {
    for (const char32_t character : platform::ToUtf32(text)) {
        look.character = character;
        // Dropped so that a Windows line ending counts as one line break.
        if (character != '\r') letters.push_back(look);
    }
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text) {
    std::vector<Letter> letters;
    Reader().Read(
        text, [&](std::string_view stretch, const Letter& look) { Append(letters, stretch, look); },
        [&](int sprite, const Letter& look) { letters.emplace_back(look).sprite = sprite; });
    return letters;
}

std::vector<Letter> PlainLetters(std::string_view text) {
    std::vector<Letter> letters;
    Append(letters, text, {});
    return letters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    Reader().Read(
        text, [&](std::string_view stretch, const Letter&) { plain += stretch; }, [](int, const Letter&) {});
    return plain;
}

}  // namespace engine
