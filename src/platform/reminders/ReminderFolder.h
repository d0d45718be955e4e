#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What the reminder process needs to show one notification.
struct Reminder {
    std::int64_t dueMilliseconds = 0;  ///< Since the Unix epoch.
    bool urgent = false;
    std::string iconFile;
    std::string title;
    std::string message;
};

/// The folder through which the game and its reminder process talk: one file a reminder, whose extension is its stage.
class ReminderFolder {
public:
    static constexpr std::string_view kWaiting = ".waiting";
    /// Holds what the notification service calls the notification.
    static constexpr std::string_view kShown = ".shown";
    /// Shown, and to be taken off the screen.
    static constexpr std::string_view kDismissed = ".dismissed";

    explicit ReminderFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    const std::filesystem::path& path() const { return mFolder; }
    std::filesystem::path File(int id, std::string_view stage) const;
    std::vector<std::filesystem::path> List(std::string_view stage) const;
    void RemoveAll(std::string_view stage) const;
    /// Whether the reminder process has anything to do.
    bool HasWork() const { return !List(kWaiting).empty() || !List(kDismissed).empty(); }

    bool Write(int id, const Reminder& reminder) const;
    static std::optional<Reminder> Read(const std::filesystem::path& file);

private:
    std::filesystem::path mFolder;
};

/// The time by which reminders fall due.
std::int64_t UnixMilliseconds();

}  // namespace platform
