/*
 * Drains SDL's event queue and turns what it finds into the game's own events. Poll is the way in:
 * it waits for a window, sets up the sensors once, then passes the queued SDL events to the
 * Translate methods, which append to mEvents, and hands that list over. Pointer positions are
 * turned from window pixels into the letterboxed picture's units on the way. Until there is a
 * window, Poll leaves SDL's queue unread.
 */
#include "platform/desktop/DesktopInput.h"

#include <utility>

#include "platform/graphics/Letterbox.h"

namespace platform {

using enum Event::Type;

void DesktopInput::Begin(SDL_Window* window) {
    mWindow = window;
    mSensors.emplace(SDL_INIT_SENSOR);
    // The sensor subsystem must be running before sensors can be counted. An accelerometer that
    // fails to open leaves the pointer null, so the search goes on to the next one.
    for (int i = 0; i < SDL_NumSensors() && !mAccelerometer; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) mAccelerometer.reset(SDL_SensorOpen(i));
    }
}

std::vector<Event> DesktopInput::Poll() {
    if (!mWindow) {
        SDL_Window* window = mWindowIfOpen();
        if (!window) return {};
        Begin(window);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    // Leaves an empty list behind, so an event is handed over once.
    return std::exchange(mEvents, {});
}

// SDL reports a finger as the left mouse button, so touches need no case of their own.
void DesktopInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return AddPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                              event.button.y);
        case SDL_MOUSEMOTION:
            // Motion without the left button held is dropped, so a PointerMove belongs to a drag.
            if (event.motion.state & SDL_BUTTON_LMASK) AddPointer(PointerMove, event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEWHEEL:
            AddPointer(Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // AddPointer has just appended the wheel event, so back() is that one.
            mEvents.back().wheel = event.wheel.preciseY;
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event.key);
        case SDL_TEXTINPUT:
            return mEvents.push_back({.type = Text, .text = event.text.text});
        case SDL_SENSORUPDATE: {
            // SDL reports metres per second squared; dividing gives multiples of gravity, about 1
            // in all for a device at rest.
            const auto gravities = [&](int axis) { return event.sensor.data[axis] / SDL_STANDARD_GRAVITY; };
            return mEvents.push_back({Acceleration, gravities(0), gravities(1), gravities(2)});
        }
        case SDL_WINDOWEVENT:
            return TranslateWindow(event.window);
        case SDL_QUIT:
            // Adds Background ahead of Quit, unless the game is in the background already.
            SetBackground(true);
            return mEvents.push_back({Quit});
    }
}

void DesktopInput::TranslateKey(const SDL_KeyboardEvent& key) {
    const bool pressed = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    // Stands before the repeat check so that a held Backspace goes on deleting; what follows it
    // ignores the keyboard's repeats.
    if (code == SDLK_BACKSPACE && pressed) mEvents.push_back({Backspace});
    if (key.repeat) return;
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && pressed) mEvents.push_back({Back});
    // Space also gives the plain key event below.
    if (code == SDLK_SPACE) mEvents.push_back({pressed ? ShakeHeld : ShakeReleased});
    const bool isMenu = code == SDLK_MENU || code == SDLK_APPLICATION;
    const char32_t name = code == SDLK_LSHIFT ? kLeftShiftKey : isMenu ? kMenuKey : code;
    mEvents.push_back({.type = pressed ? KeyDown : KeyUp, .key = name});
}

void DesktopInput::TranslateWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetBackground(false);
    }
}

void DesktopInput::AddPointer(Event::Type type, int windowX, int windowY) {
    // The size is asked for anew with each event, so a resized window needs no handling of its
    // own. With box.x at 100 and a scale of 2, window x 300 becomes 100, and x 50, in the left
    // bar, becomes -25: positions are not clamped.
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    const auto box = Letterbox::Fit(width, height);
    mEvents.push_back({type, (windowX - box.x) / box.scale, (windowY - box.y) / box.scale});
}

void DesktopInput::SetBackground(bool background) {
    // Reports changes alone: a window that is minimised and then hidden gives one Background.
    if (std::exchange(mBackground, background) != background) mEvents.push_back({background ? Background : Foreground});
}

}  // namespace platform
