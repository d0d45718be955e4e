#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

/// The game's logging facade. Its output is switched off: every call is accepted and writes nothing.
namespace GLog {

inline constexpr std::string_view KEY_LOG_TIME = "HH:mm:ss.fff";

inline void MustLog(std::string_view) {}
inline void TestLog(std::string_view) {}
inline void LogWarning(std::string_view) {}
inline void LogError(std::string_view) {}

template <class... Args>
void MustLogFormat(fmt::format_string<Args...>, Args&&...) {}
template <class... Args>
void TestLogFormat(fmt::format_string<Args...>, Args&&...) {}

inline void AppendText([[maybe_unused]] std::string_view localFile, [[maybe_unused]] std::string_view text) {}
inline void AppendText_DailyLog([[maybe_unused]] std::string_view text) {}
inline void AppendText_KeyDayLog([[maybe_unused]] std::string_view fileKeyName,
                                 [[maybe_unused]] std::string_view text) {}

/// Nothing when the file cannot be read.
std::optional<std::string> ReadText_FromFile(const std::string& fileName);

inline platform::DateTime GetDateTime_Now(platform::Clock& clock) { return clock.WallNow(); }
/// "2027_03_03".
std::string Get_YearMonthDayStr(platform::Clock& clock);
/// "2027/03/03 10:00::00.25".
std::string Get_FullTimeStr(platform::Clock& clock);

}  // namespace GLog
