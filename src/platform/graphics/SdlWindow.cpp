#include "platform/graphics/SdlWindow.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/graphics/Letterbox.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for good. It stays loaded, or the leak checker would take them for ours.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace platform {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestFraction = 4;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Mesa's software rasteriser has a shortcut for tiles that hold only simple copies, which rounds some blends
/// differently from its usual path. Which path a tile takes depends on everything drawn in it, so a tile drawn again in
/// part could differ from the same tile in a whole frame; without the shortcut every tile takes the usual path, and a
/// whole frame looks the same either way. Set before any drawing context is made.
void LeaveOutTheTileShortcut() {
    const std::string flag = "no_rast_linear";
    const char* flags = std::getenv("LP_PERF");
    std::string value = flags ? flags : "";
    if (value.find(flag) != std::string::npos) return;
    value += value.empty() ? flag : "," + flag;
    setenv("LP_PERF", value.c_str(), 1);
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseDesktopDriver() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("there is no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
}

/// Draws a quad of each kind that the game's frames are made of into the window, a kind at a time, until the game has
/// a frame to show. A driver makes its programs for a kind when it is first drawn, which on a first start takes a good
/// part of a second: done here, that happens while the game is still building its title, and what is left for when
/// it is ready is made as its first frame is drawn, as before.
void PrepareDriver(SDL_Renderer* renderer, const std::atomic<bool>& awaited) {
    const auto picture = [renderer](Uint32 format, int side) {
        TexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, side, side));
        const std::vector<std::uint32_t> grey(side * side, 0x80808080u);
        if (texture) SDL_UpdateTexture(texture.get(), nullptr, grey.data(), side * sizeof(std::uint32_t));
        return texture;
    };
    // A picture's size is seldom a power of two, and a page of letters' always is. The kept frame is put back pixel
    // for pixel.
    const TexturePtr pictures = picture(kPixelFormat, 3), letters = picture(kPixelFormat, 4),
                     kept = picture(SDL_PIXELFORMAT_ARGB8888, 4);
    if (kept) SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
    const SDL_BlendMode blended = PremultipliedBlend(), opaque = SDL_BLENDMODE_NONE;
    // In the order in which they first come: the frame put back, blended pictures and letters, then the rest.
    const std::pair<SDL_Texture*, SDL_BlendMode> kinds[] = {
        {kept.get(), opaque},     {pictures.get(), blended}, {letters.get(), blended}, {nullptr, blended},
        {pictures.get(), opaque}, {nullptr, opaque},         {letters.get(), opaque}};

    const SDL_Color tint{255, 255, 255, 128};
    const SDL_Vertex quad[] = {
        {{0, 0}, tint, {0, 0}}, {{4, 0}, tint, {1, 0}}, {{4, 4}, tint, {1, 1}}, {{0, 4}, tint, {0, 1}}};
    const int corners[] = {0, 1, 2, 0, 2, 3};
    for (const auto& [texture, blend] : kinds) {
        if (awaited) break;
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, quad, 4, corners, 6);
        // Reading a pixel waits until the driver has drawn it, and so made its programs.
        std::uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

/// Asks the drawing context of the current thread to keep what it showed for the next frame, which it may promise or
/// refuse. Only an EGL context can be asked: with another one, or none, EGL knows no current display, and refuses.
bool AskToKeepShownFrames() {
    using Display = void*;
    using Surface = void*;
    constexpr int kDraw = 0x305A, kSwapBehaviour = 0x3093, kBufferPreserved = 0x3094;
    // Already loaded when the context is EGL's, and kept loaded for as long as the process runs.
    void* const egl = SDL_LoadObject("libEGL.so.1");
    if (!egl) return false;
    const auto find = [egl](const char* name) { return SDL_LoadFunction(egl, name); };
    const auto currentDisplay = reinterpret_cast<Display (*)()>(find("eglGetCurrentDisplay"));
    const auto currentSurface = reinterpret_cast<Surface (*)(int)>(find("eglGetCurrentSurface"));
    const auto setAttribute = reinterpret_cast<unsigned (*)(Display, Surface, int, int)>(find("eglSurfaceAttrib"));
    const auto queryAttribute = reinterpret_cast<unsigned (*)(Display, Surface, int, int*)>(find("eglQuerySurface"));
    if (!currentDisplay || !currentSurface || !setAttribute || !queryAttribute) return false;
    const Display display = currentDisplay();
    const Surface surface = display ? currentSurface(kDraw) : nullptr;
    if (!surface || !setAttribute(display, surface, kSwapBehaviour, kBufferPreserved)) return false;
    int behaviour = 0;
    return queryAttribute(display, surface, kSwapBehaviour, &behaviour) && behaviour == kBufferPreserved;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The session bus library, which SDL starts with the desktop window, keeps a buffer that it never frees; the leak
// checker of sanitised builds is told so, also in the game started by the tests with an empty environment.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

std::unique_ptr<SdlWindow> SdlWindow::OnDesktop(const std::string& title, const std::function<void(int, int)>& sized,
                                                const std::atomic<bool>* awaited) {
    ChooseDesktopDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // On X11 only an EGL context can promise to keep what it shows, so that each frame is drawn over the last.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    std::unique_ptr<SdlWindow> window(new SdlWindow(false));

    SDL_Rect desktop{0, 0, kLayoutWidth, kLayoutHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const auto size = Letterbox::Fit(desktop.w, std::min<int>(desktop.h * kShareOfDesktop, kLayoutHeight));
    // Hints are set before the size is told, as others may read them from then on.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (sized) sized(size.width, size.height);
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    try {
        window->Open(title, size.width, size.height, kFlags, SDL_RENDERER_PRESENTVSYNC);
    } catch (const std::runtime_error&) {
        // Without EGL, the usual context of the desktop, for which the renderer keeps each frame itself.
        window.reset();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        window.reset(new SdlWindow(false));
        window->Open(title, size.width, size.height, kFlags, SDL_RENDERER_PRESENTVSYNC);
    }
    SDL_SetWindowMinimumSize(window->window(), kLayoutWidth / kSmallestFraction, kLayoutHeight / kSmallestFraction);
    if (awaited) PrepareDriver(window->renderer(), *awaited);
    return window;
}

OpeningWindow SdlWindow::OpenOnDesktop(const std::string& title) {
    LeaveOutTheTileShortcut();
    auto size = std::make_shared<std::promise<std::pair<int, int>>>();
    auto awaited = std::make_shared<std::atomic<bool>>(false);
    OpeningWindow opening{size->get_future(), {}, awaited};
    opening.window = std::async(std::launch::async, [title, size, awaited] {
        // SDL keeps per-thread data, and frees it by itself only for threads that it started.
        struct ThreadEnd {
            ~ThreadEnd() { SDL_TLSCleanup(); }
        } threadEnd;
        bool sized = false;
        try {
            auto window = OnDesktop(
                title,
                [&](int width, int height) {
                    size->set_value({width, height});
                    sized = true;
                },
                awaited.get());
            // The thread that draws makes the context its own.
            SDL_GL_MakeCurrent(window->window(), nullptr);
            return window;
        } catch (...) {
            if (!sized) size->set_exception(std::current_exception());
            throw;
        }
    });
    return opening;
}

std::unique_ptr<SdlWindow> SdlWindow::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    LeaveOutTheTileShortcut();
    std::unique_ptr<SdlWindow> window(new SdlWindow(true));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->Open("", kLayoutWidth, kLayoutHeight, 0, 0);
    return window;
}

SdlWindow::SdlWindow(bool offscreen) : mOffscreen(offscreen) {
    if (!mVideo.running()) throw std::runtime_error(std::string("the display cannot be opened: ") + SDL_GetError());
}

void SdlWindow::Open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   windowFlags | SDL_WINDOW_OPENGL));
    if (mWindow) mRenderer.reset(SDL_CreateRenderer(mWindow.get(), -1, rendererFlags | SDL_RENDERER_ACCELERATED));
    if (!mRenderer) throw std::runtime_error(std::string("no OpenGL window can be opened: ") + SDL_GetError());
    // Nothing ever shows an off-screen surface, so what was drawn into it stays.
    mKeepsShownFrame = mOffscreen || AskToKeepShownFrames();
}

}  // namespace platform
