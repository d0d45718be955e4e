// quendle-reminders FOLDER: shows the reminders that wait in the folder, and ends when there are none left.

#include <fcntl.h>
#include <gio/gio.h>
#include <libnotify/notify.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>

#include "platform/Files.h"
#include "platform/reminders/ReminderFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ReminderFolder;

constexpr const char* kServiceName = "org.freedesktop.Notifications";
/// A sleeping machine stops the wait but not the clock, so the clock is looked at this often.
constexpr std::int64_t kLongestWaitMilliseconds = 30'000;

bool HasService() { return notify_get_server_info(nullptr, nullptr, nullptr, nullptr); }

/// Names this run of the notification service. In another run the same numbers belong to other programs' messages.
std::string ServiceRun() {
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return {};
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
        g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (!reply) return {};
    const char* owner = nullptr;
    g_variant_get(reply, "(&s)", &owner);
    return std::string(g_dbus_connection_get_guid(bus)) + owner;
}

void Show(const platform::Reminder& reminder, fs::path file) {
    // The service reads the message as markup.
    g_autofree char* message = g_markup_escape_text(reminder.message.c_str(), -1);
    NotifyNotification* notification =
        notify_notification_new(reminder.title.c_str(), message, reminder.iconFile.c_str());
    notify_notification_set_urgency(notification, reminder.urgent ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
    if (notify_notification_show(notification, nullptr)) {
        int number = 0;
        g_object_get(notification, "id", &number, nullptr);
        platform::WriteFile(file.replace_extension(ReminderFolder::kShown),
                            std::to_string(number) + ' ' + ServiceRun());
    }
    g_object_unref(notification);
}

void Dismiss(const fs::path& file) {
    int number = 0;
    std::string run;
    std::istringstream(platform::ReadFile(file).value_or("")) >> number >> run;
    if (run.empty() || run != ServiceRun()) return;
    NotifyNotification* notification = notify_notification_new("-", nullptr, nullptr);
    g_object_set(notification, "id", number, nullptr);
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
}

/// Does what is due, and gives the milliseconds until the next reminder; nothing when none waits.
std::optional<std::int64_t> Serve(const ReminderFolder& folder) {
    for (const fs::path& file : folder.List(ReminderFolder::kDismissed)) {
        Dismiss(file);
        fs::remove(file);
    }
    std::optional<std::int64_t> wait;
    for (const fs::path& file : folder.List(ReminderFolder::kWaiting)) {
        const auto reminder = ReminderFolder::Read(file);
        const std::int64_t left = reminder ? reminder->dueMilliseconds - platform::UnixMilliseconds() : 0;
        if (left > 0) {
            wait = std::min(left, wait.value_or(kLongestWaitMilliseconds));
        } else if (fs::remove(file) && reminder) {
            Show(*reminder, file);
        }
    }
    return wait;
}

void WaitForChange(int watch, std::int64_t milliseconds) {
    pollfd change{watch, POLLIN, 0};
    poll(&change, 1, static_cast<int>(milliseconds));
    std::array<char, 4096> events;
    while (read(watch, events.data(), events.size()) > 0) {
    }
}

void Run(const ReminderFolder& folder) {
    const int lock = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    const int watch = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watch, folder.path().c_str(), IN_MOVED_TO | IN_DELETE | IN_DELETE_SELF);
    // A process that finds the folder locked leaves its work to this one, so look once more after letting go.
    while (folder.HasWork() && flock(lock, LOCK_EX | LOCK_NB) == 0) {
        if (!HasService()) folder.RemoveAll(ReminderFolder::kWaiting);
        while (const auto wait = Serve(folder)) WaitForChange(watch, *wait);
        flock(lock, LOCK_UN);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quendle-reminders FOLDER\n";
        return 2;
    }
    const ReminderFolder folder(fs::absolute(argv[1]));
    if (daemon(0, 0) != 0 || !notify_init("Quendle")) return 1;
    try {
        Run(folder);
    } catch (const fs::filesystem_error&) {
        // A reminder that cannot be crossed off would be shown over and over.
        return 1;
    }
}
