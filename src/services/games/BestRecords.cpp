/*
 * Keeps named best numbers as lines of a quoted name and a value, reading the whole file for each
 * call and rewriting it only for a new best.
 */
#include "services/games/BestRecords.h"

#include <iomanip>
#include <sstream>

std::map<std::string, std::int64_t> BestRecords::All() const {
    std::map<std::string, std::int64_t> records;
    std::istringstream lines(platform::ReadFile(mFile).value_or(""));
    std::string name;
    // Reading stops at the first pair that does not parse. Quoting lets a name hold spaces.
    for (std::int64_t value = 0; lines >> std::quoted(name) >> value;) records[name] = value;
    return records;
}

bool BestRecords::Report(const std::string& name, std::int64_t value) const {
    auto records = All();
    // A first report is stored even when it is zero or negative; an equal or lower one succeeds
    // without a write.
    if (records.contains(name) && records[name] >= value) return true;
    records[name] = value;
    std::ostringstream lines;
    for (const auto& [each, best] : records) lines << std::quoted(each) << ' ' << best << '\n';
    return platform::WriteFile(mFile, lines.str());
}
