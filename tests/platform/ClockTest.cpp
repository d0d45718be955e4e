/*
 * Pins the calendar's arithmetic and limits, and the steady clock that carries on between runs
 * through a file. Within one boot that clock follows uptime; after a reboot it follows the wall
 * clock unless that would take it back.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/desktop/DesktopClock.h"

namespace platform {
namespace {

DateTime At(const char* text) { return DateTime::Parse(text).value(); }

TEST(DateTime, RefusesMomentsThatDoNotExist) {
    for (const char* text : {"2027-02-29 00:00:00", "2100-02-29 00:00:00", "2027-13-01 00:00:00", "0000-01-01 00:00:00",
                             "2027-03-03 24:00:00", "2027-03-03 10:00:60", "2027-03-03", "2027-03-03 10:00:00x", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // 257 would become 1 if it were cut to a byte, so it must be checked before any narrowing.
    EXPECT_FALSE(DateTime::From(2027, 1, 257));
}

TEST(DateTime, CountsAcrossTheCalendarAndStopsAtItsEnds) {
    const DateTime eve = At("2028-02-28 23:59:59");
    EXPECT_EQ(eve.AddSeconds(1).ToString(), "2028-02-29 00:00:00");
    // 28 days back is 31 January, and 31 more is 31 December.
    EXPECT_EQ(eve.AddDays(-59).Date().ToString(), "2027-12-31 00:00:00");
    EXPECT_EQ(eve.SecondsSince(eve.AddSeconds(1.5)), -1.5);
    EXPECT_EQ(At("2027-03-07 12:00:00").weekday(), 0);
    EXPECT_EQ(DateTime::FromEpochMilliseconds(0), At("1970-01-01 00:00:00"));
    EXPECT_EQ(eve.AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(eve.AddDays(-2'000'000'000).ToString(), "0001-01-01 00:00:00");
}

TEST(SteadyClock, ResumesByUptimeAndNeverGoesBack) {
    const ClockAnchor last{"first boot", 100, At("2027-03-03 10:00:00")};
    // In the same boot 160 - 100 adds a minute, whatever the wall clock says. After a reboot a
    // wall clock that lags is ignored, and the 30 seconds of new uptime are added to the last
    // moment.
    const struct {
        ClockAnchor now;
        const char* steady;
    } cases[] = {
        {{"first boot", 160, At("2030-01-01 00:00:00")}, "2027-03-03 10:01:00"},
        {{"first boot", 160, At("2020-01-01 00:00:00")}, "2027-03-03 10:01:00"},
        {{"second boot", 30, At("2027-03-04 08:00:00")}, "2027-03-04 08:00:00"},
        {{"second boot", 30, At("2020-01-01 00:00:00")}, "2027-03-03 10:00:30"},
    };
    for (const auto& [now, steady] : cases) EXPECT_EQ(ResumeSteadyTime(last, now).ToString(), steady);
}

TEST(SteadyClock, CarriesOverFromRunToRun) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "clock";
    // The last number is the year 3000 in epoch milliseconds, far ahead of the wall clock, and the
    // clock must go on from there.
    WriteFile(file, "an-earlier-boot 5 32503680000000");
    const DateTime first = DesktopClock(file).SteadyNow();
    EXPECT_GE(first.year(), 3000);
    EXPECT_NEAR(DesktopClock(file).SteadyNow().SecondsSince(first), 10, 10.01);

    WriteFile(file, "rubbish");
    DesktopClock fresh(file);
    // A file that cannot be read counts for nothing, and the clock starts from wall time.
    EXPECT_NEAR(fresh.SteadyNow().SecondsSince(fresh.WallNow()), 0, 20);
}

}  // namespace
}  // namespace platform
