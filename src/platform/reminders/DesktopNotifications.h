#pragma once

#include <map>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "platform/reminders/ReminderFolder.h"

namespace platform {

/// Desktop notifications, shown by a small process of their own that outlives the game until the last one is due.
class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications(const Files& files, Clock& clock);

    /// Also cancels what an earlier run left waiting: one that was killed could not tell this one the ids.
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    std::vector<NotificationEvent> TakeEvents() override;

private:
    std::string IconFile(const Notification& notification) const;
    void StartReminderProcess() const;

    const Files& mFiles;
    Clock& mClock;
    ReminderFolder mFolder;
    bool mUrgent = false;
    std::map<int, Notification> mScheduled;
};

}  // namespace platform
