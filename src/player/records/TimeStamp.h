#pragma once

#include "platform/DateTime.h"

/// A moment of the steady clock, field by field as the records save it.
struct TimeStamp {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    void Stamp(platform::DateTime now);
    /// Throws `DamagedSave` when the fields are no date.
    platform::DateTime StampedTime() const;
    /// Whole seconds between the stamp and `now`, whichever is the earlier.
    int SecondsFrom(platform::DateTime now) const;
};
