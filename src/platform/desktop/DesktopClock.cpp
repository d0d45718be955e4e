#include "platform/desktop/DesktopClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "platform/Files.h"

namespace platform {
namespace {

/// A power cut loses at most this much of the steady clock, which is less than the machine needs to boot again.
constexpr double kRememberEverySeconds = 10;

/// Counts the time asleep too.
double Uptime() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

std::string BootId() {
    std::string id = "unknown";
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::optional<ClockAnchor> ReadAnchor(const std::filesystem::path& file) {
    ClockAnchor anchor;
    std::int64_t milliseconds = 0;
    if (!(std::ifstream(file) >> anchor.bootId >> anchor.uptime >> milliseconds)) return std::nullopt;
    anchor.time = DateTime::FromEpochMilliseconds(milliseconds);
    return anchor;
}

}  // namespace

DateTime ResumeSteadyTime(const std::optional<ClockAnchor>& last, const ClockAnchor& now) {
    if (!last) return now.time;
    if (last->bootId == now.bootId && last->uptime <= now.uptime) {
        return last->time.AddSeconds(now.uptime - last->uptime);
    }
    // Only the wall clock knows how long the machine was off, but at least this boot's time has passed.
    return std::max(now.time, last->time.AddSeconds(now.uptime));
}

DesktopClock::DesktopClock(std::filesystem::path anchorFile)
    : mAnchorFile(std::move(anchorFile)), mStart{BootId(), Uptime(), WallNow()} {
    mStart.time = ResumeSteadyTime(ReadAnchor(mAnchorFile), mStart);
    Remember(mStart);
}

DesktopClock::~DesktopClock() { Remember(Now()); }

DateTime DesktopClock::WallNow() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    return DateTime::FromEpochMilliseconds((time.tv_sec + local.tm_gmtoff) * 1000 + time.tv_nsec / 1'000'000);
}

DateTime DesktopClock::SteadyNow() {
    const ClockAnchor now = Now();
    if (now.uptime - mRememberedAt >= kRememberEverySeconds) Remember(now);
    return now.time;
}

ClockAnchor DesktopClock::Now() const {
    const double uptime = Uptime();
    return {mStart.bootId, uptime, mStart.time.AddSeconds(uptime - mStart.uptime)};
}

void DesktopClock::Remember(const ClockAnchor& anchor) {
    mRememberedAt = anchor.uptime;
    WriteFile(mAnchorFile, fmt::format("{} {} {}\n", anchor.bootId, anchor.uptime, anchor.time.EpochMilliseconds()));
}

}  // namespace platform
