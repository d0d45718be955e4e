/*
 * Takes a script line apart from the left: Word cuts one piece off mRest, and the other readers
 * build on it. The pieces are views into the caller's text, which has to outlive them. mRest is
 * trimmed after each cut, so it is empty as soon as only blanks are left, and empty and End rely
 * on that.
 */
#include "playtest/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "playtest/Failure.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// For a text of blanks only, the first step removes everything, and then npos + 1 wraps to 0 and
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// from_chars accepts "inf" and stops at the first character that does not fit, hence the tests:
// neither "inf" nor "3rd" is a number here.
std::optional<double> ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Words::Words(std::string_view line) : mRest(Trimmed(line)) {}

// Reads from a copy, so the line itself stays whole; an unclosed quote ahead still throws.
bool Words::NextIsNumber() const { return !empty() && ToNumber(Words(*this).Word()); }

std::string_view Words::Word() {
    if (empty()) throw Failure("the line ends too early");
    std::size_t length = std::min(mRest.find_first_of(kBlanks), mRest.size());
    if (mRest.starts_with('"')) {
        // A key is empty or has no quotes; a label's text may hold some, and runs to the last one on the line.
        length = mRest.substr(0, length) == "\"\"" ? length : mRest.rfind('"') + 1;
        if (length == 1) throw Failure("a quote is not closed");
    }
    const std::string_view word = mRest.substr(0, length);
    mRest = Trimmed(mRest.substr(length));
    return word;
}

std::string_view Words::Target() {
    const std::string_view first = Word();
    std::string_view last = first;
    while (!first.starts_with('"') && !empty() && !NextIsNumber()) last = Word();
    // Both views lie in the same line, so the span between them keeps the blanks: "Shop Tab (1)
    // 2.5" gives "Shop Tab (1)".
    return {first.begin(), last.end()};
}

std::string_view Words::Choice(std::initializer_list<std::string_view> choices) {
    const std::string_view word = Word();
    if (std::ranges::count(choices, word)) return word;
    throw Failure(fmt::format("expected {}, not {}", fmt::join(choices, " or "), word));
}

std::string_view Words::Key() { return Unquoted(Word()); }

double Words::Number() {
    const std::string_view word = Word();
    if (const auto number = ToNumber(word)) return *number;
    throw Failure(fmt::format("{} is not a number", word));
}

double Words::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw Failure("time cannot run backwards");
    return seconds;
}

// Empties the line, so that End passes afterwards; unlike Word, it accepts an empty rest.
std::string_view Words::Text() { return Unquoted(std::exchange(mRest, {})); }

void Words::End() const {
    if (!empty()) throw Failure(fmt::format("unexpected {} at the end of the line", mRest));
}

}  // namespace playtest
