#pragma once

#include "engine/scene/Component.h"
#include "platform/Notifications.h"

/// The device's notifications as a component, which logs what becomes of them while it is enabled.
class NotificationService : public engine::Component {
public:
    /// Sets up the game's one channel and clears the screen of what was shown before.
    void Initialize();
    platform::Notifications& device() const;

    void Update() override;
};
