/*
 * Turns the game's notifications into files in a reminders folder that a separate process works
 * through, and keeps a map of them to report what came of each. A file's extension carries its
 * stage between the two processes: scheduling writes a waiting file, and dismissing renames shown
 * ones to dismissed. Both then start the process. Whether a shown file exists later tells a
 * delivery from an expiry.
 */
#include "platform/reminders/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/desktop/SessionBus.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kReminderProgram = "quendle-reminders";
constexpr const char* kIconFolder = "Sprite/UI/Kit/";
/// The reminder process takes a moment to show what has fallen due.
constexpr double kDeliverySeconds = 1;

}  // namespace

DesktopNotifications::DesktopNotifications(const Files& files, Clock& clock)
    : mFiles(files), mClock(clock), mFolder(files.StorageFolder() / "reminders") {}

void DesktopNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // Only the first channel decides the urgency, which every reminder written afterwards carries;
    // with no channels it is normal.
    mUrgent = !channels.empty() && channels.front().highPriority;
    CancelAll();
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // Kept even without a session bus, so that TakeEvents still reports it once its time has
    // passed.
    mScheduled[notification.id] = notification;
    if (!HasSessionBus()) return;
    // The delay is measured on the game's clock and added to the system's, by which the reminder
    // process waits: 90 seconds ahead becomes now plus 90000 milliseconds.
    const auto delay = static_cast<std::int64_t>(notification.deliveryTime.SecondsSince(mClock.WallNow()) * 1000);
    const Reminder reminder{UnixMilliseconds() + delay, mUrgent, IconFile(notification), notification.title,
                            notification.message};
    if (mFolder.Write(notification.id, reminder)) StartReminderProcess();
}

// Takes back only a reminder that is still waiting; one already shown keeps its file for
// DismissAll.
void DesktopNotifications::Cancel(int id) {
    mScheduled.erase(id);
    std::error_code ignored;
    fs::remove(mFolder.File(id, ReminderFolder::kWaiting), ignored);
}

void DesktopNotifications::CancelAll() {
    mScheduled.clear();
    mFolder.RemoveAll(ReminderFolder::kWaiting);
}

void DesktopNotifications::DismissAll() {
    const auto shown = mFolder.List(ReminderFolder::kShown);
    if (shown.empty() || !HasSessionBus()) return;
    for (const fs::path& file : shown) MoveFile(file, fs::path(file).replace_extension(ReminderFolder::kDismissed));
    StartReminderProcess();
}

std::vector<NotificationEvent> DesktopNotifications::TakeEvents() {
    std::vector<NotificationEvent> events;
    std::erase_if(mScheduled, [&](const auto& entry) {
        const auto& [id, notification] = entry;
        if (mClock.WallNow().SecondsSince(notification.deliveryTime) < kDeliverySeconds) return false;
        std::error_code absent;
        const bool shown = fs::exists(mFolder.File(id, ReminderFolder::kShown), absent);
        events.push_back({shown ? NotificationEvent::Type::Delivered : NotificationEvent::Type::Expired, notification});
        return true;
    });
    return events;
}

std::string DesktopNotifications::IconFile(const Notification& notification) const {
    // The large icon wins when both exist; with neither, the reminder is written with an empty
    // icon path.
    for (const std::string& name : {notification.largeIcon, notification.smallIcon}) {
        if (const auto file = mFiles.Find(kIconFolder + name + ".png")) return fs::absolute(*file);
    }
    return {};
}

void DesktopNotifications::StartReminderProcess() const {
    std::error_code unknown;
    // The program is expected next to the game's own executable, whatever the working directory.
    std::string program = fs::read_symlink("/proc/self/exe", unknown).parent_path() / kReminderProgram;
    std::string folder = mFolder.path();
    const std::array<char*, 3> arguments{program.data(), folder.data(), nullptr};

    // It must not inherit the lock on the save, or the game could not start again while a reminder waits.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    // It detaches itself at once, so the wait is short.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace platform
