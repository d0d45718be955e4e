#pragma once

#include "platform/DateTime.h"

namespace platform {

/// The device's two ideas of the local time.
class Clock {
public:
    virtual ~Clock() = default;

    /// What the device's clock shows; the player can set it to anything.
    virtual DateTime WallNow() = 0;
    /// Follows the time since boot, also from one run to the next, so it ignores changes to the wall clock and never
    /// runs backwards.
    virtual DateTime SteadyNow() = 0;
};

}  // namespace platform
