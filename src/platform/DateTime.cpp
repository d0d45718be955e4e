/*
 * Keeps a moment as one count of milliseconds since the start of year 1, from which the getters
 * derive each part by division and remainder. The constructor clamps the count to the calendar, so
 * sums stop at its ends, while From and Parse refuse what does not exist.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace chrono = std::chrono;

namespace platform {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t kEpoch = (chrono::sys_days() - kFirstDay).count() * kDay;
// The first millisecond after the calendar, so the last valid count is kEnd - 1.
constexpr std::int64_t kEnd = (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * kDay;

chrono::sys_days DayOf(std::int64_t milliseconds) { return kFirstDay + chrono::days(milliseconds / kDay); }
chrono::year_month_day DateOf(std::int64_t milliseconds) { return DayOf(milliseconds); }
bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

DateTime::DateTime(std::int64_t milliseconds) : mMilliseconds(std::clamp<std::int64_t>(milliseconds, 0, kEnd - 1)) {}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Checked before the date is built, because chrono's month and day do not hold arbitrary
    // integers faithfully.
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 2027-02-29.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
    return DateTime(days * kDay + hour * kHour + minute * kMinute + second * kSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // `length` is set by the closing %n only if all six numbers were read. "2027-03-03 10:00"
    // leaves it at -1, and text after the seconds makes it shorter than the input; both are
    // refused.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = -1;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                &length);
    if (length != std::ssize(text)) return std::nullopt;
    return From(year, month, day, hour, minute, second);
}

DateTime DateTime::FromEpochMilliseconds(std::int64_t milliseconds) {
    // The cap keeps the sum from overflowing; the constructor clamps what is still too late, or
    // before year 1.
    return DateTime(kEpoch + std::min(milliseconds, kEnd));
}

int DateTime::year() const { return int(DateOf(mMilliseconds).year()); }
int DateTime::month() const { return unsigned(DateOf(mMilliseconds).month()); }
int DateTime::day() const { return unsigned(DateOf(mMilliseconds).day()); }
// The count is never negative, so plain remainders work: 10:30 is 37,800,000 ms into its day, and
// dividing by 3,600,000 gives 10.
int DateTime::hour() const { return mMilliseconds % kDay / kHour; }
int DateTime::minute() const { return mMilliseconds % kHour / kMinute; }
int DateTime::second() const { return mMilliseconds % kMinute / kSecond; }
int DateTime::millisecond() const { return mMilliseconds % kSecond; }
int DateTime::weekday() const { return chrono::weekday(DayOf(mMilliseconds)).c_encoding(); }
std::int64_t DateTime::EpochMilliseconds() const { return mMilliseconds - kEpoch; }

DateTime DateTime::Date() const { return DateTime(mMilliseconds - mMilliseconds % kDay); }
DateTime DateTime::AddDays(int days) const { return DateTime(mMilliseconds + days * kDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamped before rounding, since llround cannot return a value beyond 64 bits. A shift of kEnd
    // already reaches either end from any moment.
    return DateTime(mMilliseconds + std::llround(std::clamp<double>(seconds * kSecond, -kEnd, kEnd)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return double(mMilliseconds - earlier.mMilliseconds) / kSecond;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

}  // namespace platform
