#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Sdl.h"

namespace platform {

/// A window with its drawing context; making one throws std::runtime_error when there is nothing to draw on.
class SdlWindow {
public:
    /// A resizable window, as large as suits the desktop.
    static std::unique_ptr<SdlWindow> OnDesktop(const std::string& title);
    /// A surface of the layout's size that needs no display.
    static std::unique_ptr<SdlWindow> Offscreen();

    SDL_Window* window() const { return mWindow.get(); }
    SDL_Renderer* renderer() const { return mRenderer.get(); }
    bool offscreen() const { return mOffscreen; }

private:
    explicit SdlWindow(bool offscreen);
    void Open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);

    bool mOffscreen;
    SdlSubsystem mVideo{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window, SDL_DestroyWindow> mWindow;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
};

}  // namespace platform
