#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

/// A saved text that the game cannot have written.
class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kFieldSeparator = '/';
inline constexpr char kEntrySeparator = '#';
inline constexpr char kRecordSeparator = '&';

/// A decimal integer with an optional sign and blanks around it, or nothing.
std::optional<int> ParseInt(std::string_view text);

/// A saved date. Throws `DamagedSave` when the calendar has no such moment.
platform::DateTime SavedDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// A saved text cut at a separator; it refers to the text, which must outlive it. "" is one empty field.
class Fields {
public:
    explicit Fields(std::string_view text, char separator = kFieldSeparator);

    int size() const { return static_cast<int>(mFields.size()); }
    bool Has(int position) const { return position < size(); }
    auto begin() const { return mFields.begin(); }
    auto end() const { return mFields.end(); }

    /// "" past the end.
    std::string_view Text(int position) const { return Has(position) ? mFields[position] : std::string_view(); }
    /// `missing` past the end, 0 for what is no number.
    int Lenient(int position, int missing = 0) const;
    /// `missing` past the end. Throws `DamagedSave` for what is no number.
    int Strict(int position, int missing = 0) const;

private:
    std::vector<std::string_view> mFields;
};

/// Builds a saved text: fields with "/" between them, entries with "#".
class RecordWriter {
public:
    RecordWriter& Field(std::string_view text);
    RecordWriter& Field(int number);
    RecordWriter& Flag(bool flag) { return Field(flag ? "True" : "False"); }

    /// Starts the next entry, with these numbers as its first fields.
    template <class Numbers = std::initializer_list<int>>
    RecordWriter& Entry(Numbers&& numbers) {
        BeginEntry();
        for (const int number : numbers) Field(number);
        return *this;
    }

    std::string Take() { return std::move(mText); }

private:
    void BeginEntry();

    std::string mText;
    bool mHasEntry = false;
    bool mEntryHasField = false;
};
