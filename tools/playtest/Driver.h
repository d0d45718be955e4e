#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Wiring.h"
#include "engine/scene/World.h"
#include "platform/Event.h"
#include "platform/virtual/VirtualDevice.h"
#include "playtest/Failure.h"

namespace playtest {

/// How a Driver's game is set up.
struct Options {
    std::uint64_t seed = 1;
    platform::VirtualOptions device = {.realStore = true, .realRenderer = true};
    /// What `Start` does with the new world; a test may put its own scene in place of the game.
    std::function<void(engine::World&)> boot = StartGame;
};

/// Which steps are drawn: the whole run is cut into blocks of ten seconds, dealt out in turn to `parts` players of the
/// same script, each of which also draws the step before each of its blocks. Together they draw every step, and every
/// two steps in a row.
struct DrawingShare {
    int part = 0, parts = 1;
};

/// Plays the real game on a virtual device, as a player would: only through the screen and the keys.
///
/// A target is the end of a visible object's path, or a visible label's whole text in double quotes. Points are in
/// layout space. Whatever cannot be done throws Failure, and so does a miss that the engine reports on the way.
class Driver {
public:
    static constexpr double kDefaultPatience = 30;

    explicit Driver(const Options& options = {});
    ~Driver();

    platform::VirtualDevice& device() { return mDevice; }
    bool running() const { return mWorld != nullptr; }
    engine::World& world();

    /// Without `checkLayout` no label is measured until it is drawn, which is faster but finds no overflow.
    void Start(bool checkLayout = true);
    /// Closes the game as the window's close button does.
    void Stop();
    /// Ends the game without warning.
    void Kill();
    /// Lets time pass with the game in the background, or stopped.
    void Away(double seconds);

    void Step();
    /// From now on each step is drawn as a window would draw it, and `heard` is told the wall time of the step and of
    /// its drawing; an empty function goes back to drawing only for shots.
    void DrawSteps(std::function<void(engine::World&, double stepMs, double drawMs)> heard);
    void Wait(double seconds);
    /// Runs frames until the target is visible.
    void Until(std::string_view target, double seconds = kDefaultPatience);
    bool IsVisible(std::string_view target);

    /// Fails when something else covers the target.
    void Tap(std::string_view target);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// One jolt.
    void Shake();
    void Back();

    /// These two need a stopped game. A flag that is a whole number is stored as one.
    void SetFlag(std::string_view key, std::string_view text);
    void SetRecord(std::string_view key, std::string_view text);
    /// The stored text, unscrambled for a record; nothing for an absent key.
    std::optional<std::string> Flag(std::string_view key) const;
    std::optional<std::string> Record(std::string_view key) const;

    /// Every visible label and everything that can be tapped, one a line.
    std::string DescribeScreen();
    void Shot(const std::filesystem::path& file);

    /// From now on every step of the share is drawn, in this way. Under Redraw::Checked a frame that differs from its
    /// whole redraw fails, leaving both pictures in `evidence`.
    void DrawEveryFrame(platform::Redraw redraw, const std::filesystem::path& evidence = {}, DrawingShare share = {});
    /// Of each wait from now on, only the first `seconds` and the last step are drawn: a long one mostly repeats
    /// itself.
    void DrawFirstOfWaits(double seconds);
    /// What the renderer has counted since the game started.
    platform::DrawCounts DrawCounts();

private:
    void Send(platform::Event::Type type, engine::Vec2 point = {});
    void RequireStopped() const;
    void Commit();
    void Settle();
    bool IsMine(long step) const;
    void DrawStep();
    void StartWaiting();
    void StopWaiting();

    platform::VirtualDevice mDevice;
    std::function<void(engine::World&)> mBoot;
    std::function<void(engine::World&, double, double)> mDrawnStep;
    std::uint64_t mNextSeed;
    std::unique_ptr<engine::World> mWorld;
    std::optional<platform::Redraw> mRedraw;
    std::filesystem::path mEvidence;
    DrawingShare mShare;
    long mStepsTaken = 0, mStepDrawn = -1;
    /// While waiting, how many steps more are drawn; none is drawn while it is 0, and each is while it is negative.
    long mWaitStepsDrawn = -1, mWaitStepsLeft = -1;
};

}  // namespace playtest
