#include "platform/desktop/DesktopDevice.h"

#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopClock.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SessionBus.h"
#include "platform/graphics/SdlRenderer.h"
#include "platform/reminders/DesktopNotifications.h"
#include "platform/storage/FolderMedium.h"

namespace platform {
namespace {

std::filesystem::path CheckedAssets() {
    const auto assets = BundledAssets();
    if (!std::filesystem::is_directory(assets)) throw std::runtime_error("its assets are not in " + assets.string());
    return assets;
}

/// A game started from a menu has its error output sent nowhere, or to the session's journal.
bool IsErrorOutputSeen() {
    std::error_code unknown;
    const auto target = std::filesystem::read_symlink("/proc/self/fd/2", unknown);
    return target != "/dev/null" &&
           !(std::getenv("JOURNAL_STREAM") && std::filesystem::is_socket("/proc/self/fd/2", unknown));
}

/// The C library gives each new thread a heap of its own, up to several for each core, and one that has held a
/// decoded picture or a shader being built keeps most of it for good. The graphics driver starts a thread for each
/// core and pictures are read on threads of their own, so that would grow the game by a tenth; one heap for all
/// costs them nothing that shows. Set before any thread starts.
void ShareOneHeap() { mallopt(M_ARENA_MAX, 1); }

}  // namespace

struct DesktopDevice::Parts {
    explicit Parts(const std::string& title) : renderer(SdlWindow::OpenOnDesktop(title), fonts) {}

    // Before the window's thread starts.
    struct NoNewSessionBus {
        NoNewSessionBus() { StartNoSessionBus(); }
    } noNewSessionBus;
    Settings settings;
    Files files{{CheckedAssets()}, UserStorageFolder()};
    // The store comes first: a second copy of the game must stop before it shows or writes anything.
    Store store{std::make_shared<FolderMedium>(files.StorageFolder())};
    DesktopClock clock{files.StorageFolder() / "clock"};
    Fonts fonts{files};
    // The game builds its first screen while the window opens.
    SdlRenderer renderer;
    // Opened once the first frame shows: it would slow the window's opening, and a missing display is told first.
    MixerAudio audio{MixerAudio::Start::Later};
    DesktopInput input{[this] { return renderer.windowIfOpen(); }};
    CurlHttp http;
    DesktopSystem system{[this] { renderer.window(); }, [this] { return renderer.windowIfOpen() != nullptr; }};
    DesktopNotifications notifications{files, clock};
    Device device{renderer, fonts, audio, store, clock, http, system, notifications, files, settings};
};

DesktopDevice::DesktopDevice(const std::string& title) {
    ShareOneHeap();
    mParts = std::make_unique<Parts>(title);
}
DesktopDevice::~DesktopDevice() = default;

Device& DesktopDevice::device() { return mParts->device; }
std::vector<Event> DesktopDevice::PollEvents() {
    std::vector<Event> events = mParts->input.Poll();
    if (mParts->renderer.windowIfOpen()) mParts->system.ApplyWishes();
    if (mParts->renderer.framesShown() > 0) mParts->audio.Open();
    return events;
}
void DesktopDevice::WaitForEvent(double seconds) {
    mParts->renderer.window();
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

bool DesktopDevice::SleepUntil(std::chrono::steady_clock::time_point until) {
    if (mParts->renderer.WaitForWindow(until)) return true;
    std::this_thread::sleep_until(until);
    return false;
}

void ReportFatalError(const std::string& title, const std::string& text) {
    std::cerr << title << ": " << text << '\n';
    if (!IsErrorOutputSeen()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform
