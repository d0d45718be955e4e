#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Event.h"
#include "platform/graphics/Sdl.h"

namespace platform {

/// Turns the window's mouse, keys and comings and goings into what a phone would report.
class DesktopInput {
public:
    /// Reports nothing until `windowIfOpen` gives the window, which may still be opening.
    explicit DesktopInput(std::function<SDL_Window*()> windowIfOpen) : mWindowIfOpen(std::move(windowIfOpen)) {}

    std::vector<Event> Poll();

private:
    void Translate(const SDL_Event& event);
    void TranslateKey(const SDL_KeyboardEvent& key);
    void TranslateWindow(const SDL_WindowEvent& window);
    void AddPointer(Event::Type type, int windowX, int windowY);
    void SetBackground(bool background);

    void Begin(SDL_Window* window);

    std::function<SDL_Window*()> mWindowIfOpen;
    SDL_Window* mWindow = nullptr;
    std::optional<SdlSubsystem> mSensors;
    SdlPtr<SDL_Sensor, SDL_SensorClose> mAccelerometer;
    std::vector<Event> mEvents;
    bool mBackground = false;
};

}  // namespace platform
