/*
 * Sets up the device's notifications with a single channel, then takes the waiting events on each
 * update and logs them. Initialize is not called from here, so the owner of the component has to
 * do it.
 */
#include "services/reminders/NotificationService.h"

#include "core/GLog.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

platform::Notifications& NotificationService::device() const { return world().device().notifications; }

void NotificationService::Initialize() {
    using Channel = platform::NotificationChannel;
    device().Initialize({{.id = "channel_0",
                          .name = "BaseChannel",
                          .description = "Generic Notifications",
                          .vibrates = true,
                          .style = Channel::Style::Popup,
                          .visibility = Channel::Visibility::Public}});
    // Clears only after the channel has been set up.
    device().DismissAll();
}

void NotificationService::Update() {
    for (const platform::NotificationEvent& event : device().TakeEvents()) {
        // Every type other than Delivered is logged as expired, so a new event type would need its
        // own case here.
        const bool delivered = event.type == platform::NotificationEvent::Type::Delivered;
        GLog::TestLogFormat("Notification {}: {}", delivered ? "delivered" : "expired", event.notification.title);
    }
}
