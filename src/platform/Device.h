#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/Renderer.h"
#include "platform/Settings.h"
#include "platform/Store.h"
#include "platform/System.h"

namespace platform {

/// Everything that one running game needs from the machine under it.
struct Device {
    Renderer& renderer;
    Fonts& fonts;
    Audio& audio;
    Store& store;
    Clock& clock;
    Http& http;
    System& system;
    Notifications& notifications;
    Files& files;
    const Settings& settings;
};

}  // namespace platform
