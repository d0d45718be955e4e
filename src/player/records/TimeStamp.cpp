/*
 * Copies a moment into six plain fields and builds the date again on reading, so an impossible
 * combination comes to light there and not when the fields are set.
 */
#include "player/records/TimeStamp.h"

#include <cmath>

#include "player/Counter.h"
#include "player/records/RecordText.h"

void TimeStamp::Stamp(platform::DateTime now) {
    *this = {now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second()};
}

platform::DateTime TimeStamp::StampedTime() const { return SavedDate(Year, Month, Day, Hour, Minute, Second); }

int TimeStamp::SecondsFrom(platform::DateTime now) const {
    return Saturate(static_cast<std::int64_t>(std::abs(now.SecondsSince(StampedTime()))));
}
