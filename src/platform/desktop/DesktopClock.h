#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace platform {

/// What the steady clock showed at one moment of one boot of the machine.
struct ClockAnchor {
    std::string bootId;
    double uptime = 0;
    DateTime time;
};

/// What the steady clock shows at the start of a run, given where an earlier run left it. `now` holds the wall time.
DateTime ResumeSteadyTime(const std::optional<ClockAnchor>& last, const ClockAnchor& now);

/// The machine's clocks; the steady one is carried from run to run in a small file.
class DesktopClock final : public Clock {
public:
    explicit DesktopClock(std::filesystem::path anchorFile);
    ~DesktopClock() override;

    DateTime WallNow() override;
    DateTime SteadyNow() override;

private:
    ClockAnchor Now() const;
    void Remember(const ClockAnchor& anchor);

    std::filesystem::path mAnchorFile;
    ClockAnchor mStart;
    double mRememberedAt = 0;
};

}  // namespace platform
