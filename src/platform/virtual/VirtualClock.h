#pragma once

#include "platform/Clock.h"

namespace platform {

/// A clock that moves only when told to; it starts on Wednesday 2027-03-03 at 10:00:00.
class VirtualClock final : public Clock {
public:
    DateTime WallNow() override { return mWallOrigin.AddSeconds(mElapsed); }
    DateTime SteadyNow() override { return mSteadyOrigin.AddSeconds(mElapsed); }

    void Advance(double seconds) { mElapsed += seconds; }
    /// Sets both clocks.
    void Set(DateTime now) { mWallOrigin = mSteadyOrigin = now.AddSeconds(-mElapsed); }
    /// Sets the wall clock alone, as a player in the system's settings does.
    void SetWall(DateTime now) { mWallOrigin = now.AddSeconds(-mElapsed); }
    /// All the seconds advanced so far.
    double Elapsed() const { return mElapsed; }

private:
    DateTime mWallOrigin = *DateTime::From(2027, 3, 3, 10);
    DateTime mSteadyOrigin = mWallOrigin;
    double mElapsed = 0;
};

}  // namespace platform
