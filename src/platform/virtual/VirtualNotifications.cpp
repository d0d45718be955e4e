/*
 * Moves notifications from waiting to shown by comparing their times with the virtual wall clock.
 * No timer runs, so the methods here call ShowDue first to catch up.
 */
#include "platform/virtual/VirtualNotifications.h"

#include <utility>

namespace platform {

void VirtualNotifications::Schedule(const Notification& notification) {
    ShowDue();
    // A waiting notification with the same id is replaced.
    mWaiting[notification.id] = notification;
}

void VirtualNotifications::Cancel(int id) {
    // One already due counts as shown and can no longer be cancelled.
    ShowDue();
    mWaiting.erase(id);
}

void VirtualNotifications::CancelAll() {
    ShowDue();
    mWaiting.clear();
}

void VirtualNotifications::DismissAll() {
    ShowDue();
    mShown.clear();
}

std::vector<NotificationEvent> VirtualNotifications::TakeEvents() {
    ShowDue();
    return std::exchange(mEvents, {});
}

const std::map<int, Notification>& VirtualNotifications::Waiting() {
    ShowDue();
    return mWaiting;
}

const std::vector<Notification>& VirtualNotifications::Shown() {
    ShowDue();
    return mShown;
}

void VirtualNotifications::ShowDue() {
    std::erase_if(mWaiting, [this](const auto& entry) {
        // A time equal to now is due. Those due together are shown in order of id.
        if (entry.second.deliveryTime > mClock.WallNow()) return false;
        mShown.push_back(entry.second);
        mEvents.push_back({NotificationEvent::Type::Delivered, entry.second});
        return true;
    });
}

}  // namespace platform
