#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace platform {

/// A kind of notification and its manners; a device honours those that it has a notion of.
struct NotificationChannel {
    enum class Style { None, NoSound, Default, Popup };
    enum class Visibility { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    bool highPriority = false;
    Style style = Style::Default;
    Visibility visibility = Visibility::Public;
    std::vector<int> vibrationPattern = {};
};

/// One message for later, on the first channel. Its icons are bare sprite names.
struct Notification {
    int id = 0;
    std::string title;
    std::string message;
    DateTime deliveryTime;  ///< By the wall clock.
    std::string smallIcon;
    std::string largeIcon;
};

/// What became of a notification whose time came while the game was running.
struct NotificationEvent {
    enum class Type { Delivered, Expired };

    Type type = Type::Delivered;
    Notification notification;
};

/// Messages that the device shows at a set time, whether or not the game still runs.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    /// Replaces a waiting notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Takes those that were already shown off the screen.
    virtual void DismissAll() = 0;
    /// What happened since the last call.
    virtual std::vector<NotificationEvent> TakeEvents() = 0;
};

}  // namespace platform
