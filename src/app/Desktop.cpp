/*
 * Runs a world in a desktop window until it quits. RunOnDesktop makes the window and a randomly
 * seeded world, lets the start function set it up and hands both to Run. That loop passes events
 * in, takes the fixed steps that StepPacer says are due, draws, and sleeps until the next one.
 */
#include "app/Desktop.h"

#include <chrono>
#include <random>

#include "app/StepPacer.h"
#include "engine/scene/World.h"
#include "platform/desktop/DesktopDevice.h"

namespace {

constexpr auto kTitle = "Quendle";
constexpr double kLongestSleepSeconds = 1;

void Run(platform::DesktopDevice& desktop, engine::World& world) {
    using Clock = std::chrono::steady_clock;
    StepPacer pacer(Clock::now());
    while (true) {
        for (const platform::Event& event : desktop.PollEvents()) world.HandleEvent(event);
        if (world.hasQuit()) return;
        if (world.inBackground()) {
            desktop.WaitForEvent(kLongestSleepSeconds);
            // A fresh pacer forgets the time spent in the background, so no steps are owed for it
            // on return.
            pacer = StepPacer(Clock::now());
            continue;
        }
        const int steps = pacer.TakeDueSteps(Clock::now());
        for (int step = 0; step < steps; ++step) world.Step();
        if (steps > 0 && !world.hasQuit()) world.Draw();
        // The first frame that can be shown is drawn the moment the window opens.
        if (desktop.SleepUntil(pacer.nextStep()) && !world.hasQuit()) world.Draw();
    }
}

}  // namespace

int RunOnDesktop(void (*start)(engine::World&)) {
    try {
        platform::DesktopDevice desktop(kTitle);
        engine::World world(desktop.device(), {.seed = std::random_device()()});
        start(world);
        Run(desktop, world);
        const platform::Store& store = desktop.device().store;
        // Progress still unsaved at quitting becomes an exception, so the player is told and the
        // exit status is 1.
        if (store.HasPendingChanges())
            throw std::runtime_error("the latest progress was not saved: " + store.LastError());
        return 0;
    } catch (const std::exception& error) {
        platform::ReportFatalError(kTitle, error.what());
        return 1;
    }
}
