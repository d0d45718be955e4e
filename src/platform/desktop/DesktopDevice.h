#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Event.h"

namespace platform {

/// The real machine: a window, the speakers, the user's storage folder, the clocks and the network.
class DesktopDevice {
public:
    /// Throws std::runtime_error with a line for the player: no display, no assets, or a save that is out of reach.
    explicit DesktopDevice(const std::string& title);
    ~DesktopDevice();

    Device& device();

    /// What happened since the last call. Closing the window, SIGINT and SIGTERM give Background and then Quit.
    std::vector<Event> PollEvents();
    /// Sleeps until something happens, or for that long at most.
    void WaitForEvent(double seconds);
    /// Sleeps until then, or less if the window opens meanwhile: true then, and a frame should be drawn at once.
    bool SleepUntil(std::chrono::steady_clock::time_point until);

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

/// Tells the player why the game cannot run: one line on the terminal, or a dialog when there is no terminal.
void ReportFatalError(const std::string& title, const std::string& text);

}  // namespace platform
