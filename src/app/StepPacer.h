#pragma once

#include <chrono>

#include "engine/scene/World.h"

/// Deals out the game's fixed steps by the real clock, whatever the display's rate.
class StepPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game carries on from where it was instead of racing to catch up.
    static constexpr int kMostStepsAtOnce = 6;

    explicit StepPacer(Time start) : mNextStep(start) {}

    int TakeDueSteps(Time now) {
        int steps = 0;
        for (; mNextStep <= now && steps < kMostStepsAtOnce; ++steps) mNextStep += kStep;
        if (mNextStep <= now) mNextStep = now + kStep;
        return steps;
    }
    Time nextStep() const { return mNextStep; }

private:
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kStepsPerSecond;

    Time mNextStep;
};
