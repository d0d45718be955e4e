#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/graphics/Sdl.h"

namespace platform {

/// Turns the window's mouse, keys and comings and goings into what a phone would report.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window* window);

    std::vector<Event> Poll();

private:
    void Translate(const SDL_Event& event);
    void TranslateKey(const SDL_KeyboardEvent& key);
    void TranslateWindow(const SDL_WindowEvent& window);
    void AddPointer(Event::Type type, int windowX, int windowY);
    void SetBackground(bool background);

    SDL_Window* mWindow;
    SdlSubsystem mSensors{SDL_INIT_SENSOR};
    SdlPtr<SDL_Sensor, SDL_SensorClose> mAccelerometer;
    std::vector<Event> mEvents;
    bool mBackground = false;
};

}  // namespace platform
