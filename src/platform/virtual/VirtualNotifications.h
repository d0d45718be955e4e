#pragma once

#include <map>
#include <vector>

#include "platform/Clock.h"
#include "platform/Notifications.h"

namespace platform {

/// Notifications that wait in a list and are shown when the virtual clock reaches them; they outlive the game.
class VirtualNotifications final : public Notifications {
public:
    explicit VirtualNotifications(Clock& clock) : mClock(clock) {}

    void Initialize(const std::vector<NotificationChannel>& newChannels) override { channels = newChannels; }
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    std::vector<NotificationEvent> TakeEvents() override;

    /// Those whose time has not come, by id.
    const std::map<int, Notification>& Waiting();
    /// Those on the screen.
    const std::vector<Notification>& Shown();

    std::vector<NotificationChannel> channels;

private:
    void ShowDue();

    Clock& mClock;
    std::map<int, Notification> mWaiting;
    std::vector<Notification> mShown;
    std::vector<NotificationEvent> mEvents;
};

}  // namespace platform
