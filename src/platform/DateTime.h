#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A local date and time to the millisecond, without a time zone; by default the first moment of the year 1.
class DateTime {
public:
    constexpr DateTime() = default;

    /// Nothing for a date or time that does not exist; years run from 1 to 9999.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2027-03-03 10:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    /// The moment so long after 1970-01-01 00:00:00.
    static DateTime FromEpochMilliseconds(std::int64_t milliseconds);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    /// Sunday is 0, Saturday 6.
    int weekday() const;
    std::int64_t EpochMilliseconds() const;

    /// The midnight with which this day began.
    DateTime Date() const;
    /// Sums stop at the ends of the calendar.
    DateTime AddDays(int days) const;
    DateTime AddSeconds(double seconds) const;
    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;

    /// "2027-03-03 10:00:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t milliseconds);

    std::int64_t mMilliseconds = 0;
};

}  // namespace platform
