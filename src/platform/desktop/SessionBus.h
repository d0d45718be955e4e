#pragma once

namespace platform {

/// Whether the desktop has a session bus. Asked first, because looking for a bus that is not there would start one.
bool HasSessionBus();
/// Tells the libraries that the game loads not to start a session bus when there is none: that would leave a daemon
/// of its own behind, and it forks while the game's threads run. Call it before any thread starts.
void StartNoSessionBus();

}  // namespace platform
