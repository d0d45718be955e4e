#pragma once

namespace engine {
class World;
}

/// Opens the window and runs the world that `start` sets up until it quits; gives the process's exit status.
int RunOnDesktop(void (*start)(engine::World&));
