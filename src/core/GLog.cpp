/*
 * Formats the wall clock as date and time text for the log, and passes file reads on to the
 * platform layer.
 */
#include "core/GLog.h"

#include "platform/Files.h"

namespace GLog {

std::optional<std::string> ReadText_FromFile(const std::string& fileName) { return platform::ReadFile(fileName); }

std::string Get_YearMonthDayStr(platform::Clock& clock) {
    const auto now = GetDateTime_Now(clock);
    return fmt::format("{:04}_{:02}_{:02}", now.year(), now.month(), now.day());
}

std::string Get_FullTimeStr(platform::Clock& clock) {
    const auto now = GetDateTime_Now(clock);
    // Dividing by 10 cuts milliseconds to hundredths, so 259 ms ends the text in ".25".
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}::{:02}.{:02}", now.year(), now.month(), now.day(), now.hour(),
                       now.minute(), now.second(), now.millisecond() / 10);
}

}  // namespace GLog
