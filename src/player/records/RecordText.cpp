/*
 * Turns saved text into numbers, dates and cut fields, and builds such text again. `Fields` holds
 * views into the text and parses a field when it is asked for, so damage shows at that read and
 * not while cutting. `RecordWriter` puts a separator in front of the next field or entry rather
 * than behind the last one.
 */
#include "player/records/RecordText.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // `from_chars` takes a minus but no plus, so one plus is dropped here: "+7" gives 7, while
    // "+-7" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number beyond the range of int sets `error`, and "12x" stops short of the end; both give
    // nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

platform::DateTime SavedDate(int year, int month, int day, int hour, int minute, int second) {
    if (const auto date = platform::DateTime::From(year, month, day, hour, minute, second)) return *date;
    throw DamagedSave(fmt::format("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
}

Fields::Fields(std::string_view text, char separator) {
    // Empty fields are kept, so later positions do not shift: "5//7" gives "5", "" and "7".
    for (auto cut = text.find(separator); cut != text.npos; cut = text.find(separator)) {
        mFields.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    mFields.push_back(text);
}

int Fields::Lenient(int position, int missing) const {
    return Has(position) ? ParseInt(mFields[position]).value_or(0) : missing;
}

int Fields::Strict(int position, int missing) const {
    if (!Has(position)) return missing;
    if (const auto number = ParseInt(mFields[position])) return *number;
    throw DamagedSave(fmt::format("field {} is not a number", position));
}

RecordWriter& RecordWriter::Field(std::string_view text) {
    if (std::exchange(mEntryHasField, true)) mText += kFieldSeparator;
    mText += text;
    return *this;
}

RecordWriter& RecordWriter::Field(int number) {
    // A save writes thousands of short numbers, for which this is much quicker than appending a string.
    const fmt::format_int digits(number);
    if (std::exchange(mEntryHasField, true)) mText += kFieldSeparator;
    for (const char digit : std::string_view(digits.data(), digits.size())) mText += digit;
    return *this;
}

void RecordWriter::BeginEntry() {
    if (mHasEntry) mText += kEntrySeparator;
    mHasEntry = true;
    // Without this the next field would put a "/" behind the "#"; two entries of 1 and 2 give
    // "1/2#1/2".
    mEntryHasField = false;
}
