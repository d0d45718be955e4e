#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/graphics/Sdl.h"

namespace platform {

class SdlWindow;

/// A desktop window that is opening on a thread of its own, because that takes long. Its size is known early.
struct OpeningWindow {
    /// The pixels that it will draw on, across and down.
    std::future<std::pair<int, int>> size;
    std::future<std::unique_ptr<SdlWindow>> window;
    /// Set once the game has a frame to show: the window then hands itself over as soon as it can.
    std::shared_ptr<std::atomic<bool>> awaited;
};

/// A window with its drawing context; making one throws std::runtime_error when there is nothing to draw on.
class SdlWindow {
public:
    /// A resizable window, as large as suits the desktop; `sized` hears its size before the slow part begins. With
    /// `awaited`, the driver is made ready for the game's frames until that is set.
    static std::unique_ptr<SdlWindow> OnDesktop(const std::string& title,
                                                const std::function<void(int, int)>& sized = {},
                                                const std::atomic<bool>* awaited = nullptr);
    /// `OnDesktop` on a thread of its own. Until the window is taken, nothing else may call SDL's video functions.
    static OpeningWindow OpenOnDesktop(const std::string& title);
    /// A surface of the layout's size that needs no display.
    static std::unique_ptr<SdlWindow> Offscreen();

    SDL_Window* window() const { return mWindow.get(); }
    SDL_Renderer* renderer() const { return mRenderer.get(); }
    bool offscreen() const { return mOffscreen; }
    /// Whether what the window holds after a frame is shown stays there for the next to be drawn over: the drawing
    /// context promises it, or else nothing of it may be relied upon.
    bool keepsShownFrame() const { return mKeepsShownFrame; }

private:
    explicit SdlWindow(bool offscreen);
    void Open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);

    bool mOffscreen;
    bool mKeepsShownFrame = false;
    SdlSubsystem mVideo{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window, SDL_DestroyWindow> mWindow;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
};

}  // namespace platform
