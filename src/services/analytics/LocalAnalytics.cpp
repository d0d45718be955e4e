/*
 * Queues sessions and events in memory and appends them to a file, one JSON object per line.
 * `Record` drops what comes without consent, and `WriteEntries` holds the queue until `SetUserId`
 * has given an id.
 */
#include "services/analytics/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/flow/Consent.h"

void LocalAnalytics::SetUserId(const std::string& id) {
    mUserId = id;
    WriteEntries();
}

void LocalAnalytics::StartSession() {
    // `exchange` makes repeated calls harmless: a second start without an end between them records
    // nothing.
    if (!std::exchange(mInSession, true)) Record("session_start");
}

void LocalAnalytics::EndSession() {
    if (std::exchange(mInSession, false)) Record("session_end");
}

void LocalAnalytics::Retention(const std::string& name, const std::optional<std::string>& parameter) {
    Record("retention", name, parameter);
}

void LocalAnalytics::FirstTimeExperience(const std::string& name, const std::optional<std::string>& parameter) {
    Record("first_time", name, parameter);
}

void LocalAnalytics::Record(const std::string& kind, const std::optional<std::string>& name,
                            const std::optional<std::string>& parameter) {
    if (!HasConsented(mDevice.store)) return;
    // The time is taken here and not at writing, so entries that wait for the user id keep the
    // moment they happened.
    mEntries.push_back({mDevice.clock.WallNow(), kind, name, parameter});
    WriteEntries();
}

void LocalAnalytics::WriteEntries() {
    if (mUserId.empty()) return;
    // The queue is emptied as it is taken, so no entry is written twice.
    for (const Entry& entry : std::exchange(mEntries, {})) {
        nlohmann::ordered_json line = {{"time", entry.time.ToString()}, {"user", mUserId}, {"kind", entry.kind}};
        if (entry.name) line["name"] = *entry.name;
        if (entry.parameter) line["parameter"] = *entry.parameter;
        // `replace` swaps invalid UTF-8 for a substitute character; by default `dump` would throw
        // on it.
        Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    }
}

void LocalAnalytics::Append(const std::string& line) const {
    // A line above half the limit, 131072 bytes, is dropped, since together with the kept half it
    // could pass the limit.
    if (line.size() > kMaxBytes / 2) return;
    const std::filesystem::path file = mDevice.files.StorageFolder() / kFile;
    std::error_code absent;
    if (const auto size = std::filesystem::file_size(file, absent); !absent && size + line.size() > kMaxBytes) {
        const std::string lines = platform::ReadFile(file).value_or("");
        // Searches from the start of the last 131072 bytes for a line end and keeps what follows,
        // so the file does not begin with a broken line. For 262000 bytes the search starts at
        // 130928.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kMaxBytes / 2));
        if (!platform::WriteFile(file, cut == lines.npos ? "" : lines.substr(cut + 1))) return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}
