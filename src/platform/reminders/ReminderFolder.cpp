/*
 * Stores each reminder as one line of text in a file named by its id and stage, such as 7.waiting,
 * so that two processes can pass it between them. Files of a stage are found again by their
 * extension alone.
 */
#include "platform/reminders/ReminderFolder.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace platform {

fs::path ReminderFolder::File(int id, std::string_view stage) const {
    return mFolder / std::to_string(id).append(stage);
}

std::vector<fs::path> ReminderFolder::List(std::string_view stage) const {
    std::vector<fs::path> files;
    // With the error code, a folder that does not exist yet lists as empty instead of throwing.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(mFolder, absent)) {
        if (entry.path().extension() == stage) files.push_back(entry.path());
    }
    return files;
}

void ReminderFolder::RemoveAll(std::string_view stage) const {
    std::error_code ignored;
    for (const fs::path& file : List(stage)) fs::remove(file, ignored);
}

bool ReminderFolder::Write(int id, const Reminder& reminder) const {
    std::ostringstream text;
    // Quoting keeps spaces, quotes and line breaks inside their field, so Read gets the same five
    // values back.
    text << reminder.dueMilliseconds << ' ' << reminder.urgent << ' ' << std::quoted(reminder.iconFile) << ' '
         << std::quoted(reminder.title) << ' ' << std::quoted(reminder.message) << '\n';
    return WriteFile(File(id, kWaiting), text.str());
}

std::optional<Reminder> ReminderFolder::Read(const fs::path& file) {
    std::istringstream text(ReadFile(file).value_or(""));
    Reminder reminder;
    text >> reminder.dueMilliseconds >> reminder.urgent >> std::quoted(reminder.iconFile) >>
        std::quoted(reminder.title) >> std::quoted(reminder.message);
    // A missing or incomplete file fails to parse and gives nothing, as does a negative due time.
    return text && reminder.dueMilliseconds >= 0 ? std::optional(reminder) : std::nullopt;
}

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
