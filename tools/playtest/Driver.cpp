/*
 * Plays an engine::World on a virtual device, one fixed step at a time. Touches, keys and waits
 * all come down to Send, which hands the world an event, and Step, which moves the device's clock,
 * steps the world and may draw it. A Step ends in Settle, which drops a world that has quit and
 * turns reported misses into a Failure, so a caller must ask running() again after each one. The
 * device and its store outlive every world, and the store is written from here only while no world
 * exists.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/Unicode.h"
#include "player/records/Data.h"
#include "playtest/Screen.h"

namespace playtest {
namespace {

using Type = platform::Event::Type;

/// As long as one jolt of a shaking hand.
constexpr double kShakeSeconds = 0.2;
constexpr long kDrawingBlockSteps = 10 * engine::kStepsPerSecond;

// Rounds to the nearest step, so a product that falls a hair below a whole number loses none. At
// 60 steps a second, say, 0.2 s gives 12 steps, and less than half a step gives 0.
long StepsIn(double seconds) { return std::lround(seconds * engine::kStepsPerSecond); }

}  // namespace

Driver::Driver(const Options& options) : mDevice(options.device), mBoot(options.boot), mNextSeed(options.seed) {}
Driver::~Driver() = default;

// Also the check that a game is running: Kill and Wait call it for that alone.
engine::World& Driver::world() {
    if (!mWorld) throw Failure("the game is not running");
    return *mWorld;
}

void Driver::Start(bool checkLayout) {
    RequireStopped();
    // Each start takes the next seed: with the default of 1 the first world gets 1 and the one
    // after a restart gets 2. A restarted game thus plays differently, while a whole run can be
    // repeated from one seed.
    mWorld = std::make_unique<engine::World>(mDevice.device(), engine::WorldOptions{mNextSeed++, checkLayout});
    mBoot(*mWorld);
    // The new world has taken one step when Start returns. One that quits in that step is already
    // gone by then.
    Step();
}

void Driver::Stop() {
    world().Quit();
    Settle();
}

void Driver::Kill() {
    world();
    // The world goes before the process ends, as it was built on the device.
    mWorld.reset();
    mDevice.EndProcess();
}

void Driver::Away(double seconds) {
    if (running()) Send(Type::Background);
    // The clock jumps in one go, with no steps in between. For a stopped game this is all that
    // happens.
    mDevice.clock.Advance(seconds);
    if (!running()) return;
    Send(Type::Foreground);
    Step();
}

void Driver::Step() {
    // The clock moves first, so the world sees the time at the end of its step.
    mDevice.clock.Advance(1.0 / engine::kStepsPerSecond);
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto start = Clock::now();
    world().Step();
    // Never set back by a restart: the blocks of a share and the names of pictures count over the
    // Driver's whole life.
    ++mStepsTaken;
    // A listener set by DrawSteps takes precedence: this branch returns before the share and the
    // limit on waits are looked at. A world that has just quit is not drawn.
    if (mDrawnStep && !world().hasQuit()) {
        const double stepMs = msSince(start);
        const auto drawStart = Clock::now();
        world().Draw();
        mStepDrawn = mStepsTaken;
        mDrawnStep(world(), stepMs, msSince(drawStart));
        return Settle();
    }
    bool drawn = true;
    // The count stops at 0 and must not slip to -1, which would lift the limit. It falls on every
    // step of the wait, whether or not the step belongs to this share.
    if (mWaitStepsLeft >= 0) {
        drawn = mWaitStepsLeft > 0;
        if (drawn) --mWaitStepsLeft;
    }
    if (mRedraw && drawn && !world().hasQuit() && (IsMine(mStepsTaken) || IsMine(mStepsTaken + 1))) DrawStep();
    Settle();
}

void Driver::DrawFirstOfWaits(double seconds) { mWaitStepsDrawn = StepsIn(seconds); }

// Without DrawFirstOfWaits the limit copied here is -1, so waits are drawn like any other steps.
void Driver::StartWaiting() { mWaitStepsLeft = mWaitStepsDrawn; }

/// The frame that a wait ends on is drawn, as the next command acts on it.
void Driver::StopWaiting() {
    mWaitStepsLeft = -1;
    // Nothing is drawn when the last step already was, as happens in a wait shorter than its
    // limit.
    if (mRedraw && running() && mStepDrawn != mStepsTaken && (IsMine(mStepsTaken) || IsMine(mStepsTaken + 1))) {
        DrawStep();
        Settle();
    }
}

void Driver::DrawEveryFrame(platform::Redraw redraw, const std::filesystem::path& evidence, DrawingShare share) {
    // Checked before anything is changed. IsMine divides by `parts`, so it must not be 0.
    if (share.parts < 1 || share.part < 0 || share.part >= share.parts) throw Failure("there is no such share");
    mRedraw = redraw;
    mEvidence = evidence;
    mShare = share;
    mDevice.device().renderer.SetRedraw(redraw);
}

platform::DrawCounts Driver::DrawCounts() { return mDevice.device().renderer.Counts(); }

// At 60 steps a second, say, a block has 600 steps. With two parts, steps 0 to 599 go to part 0,
// 600 to 1199 to part 1, and 1200 to 1799 to part 0 again. Callers also ask about the next step,
// so part 1 draws step 599 too and has a frame to go on from at 600.
bool Driver::IsMine(long step) const { return step / kDrawingBlockSteps % mShare.parts == mShare.part; }

/// Draws the frame of this step; one that the tracked drawing got wrong is drawn again whole beside it, for a look.
void Driver::DrawStep() {
    platform::Renderer& renderer = mDevice.device().renderer;
    // The renderer keeps a running count, so only a rise across this one Draw tells that this
    // frame differed.
    const std::uint64_t mismatches = renderer.Counts().mismatches;
    world().Draw();
    mStepDrawn = mStepsTaken;
    if (renderer.Counts().mismatches == mismatches) return;

    const std::string frame =
        fmt::format("step {} ({:.2f} s)", mStepsTaken, double(mStepsTaken) / engine::kStepsPerSecond);
    std::string saved = "no pictures were kept";
    if (!mEvidence.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(mEvidence, ignored);
        const auto tracked = mEvidence / fmt::format("step{}-tracked.png", mStepsTaken);
        const auto whole = mEvidence / fmt::format("step{}-whole.png", mStepsTaken);
        // Must be saved before the second Draw, which puts the whole picture in its place.
        const bool keptTracked = renderer.SavePng(tracked);
        renderer.SetRedraw(platform::Redraw::Whole);
        world().Draw();
        const bool keptWhole = renderer.SavePng(whole);
        // Goes back to the mode in use. The value is there, as DrawStep is called only when
        // mRedraw is set.
        renderer.SetRedraw(*mRedraw);
        if (keptTracked && keptWhole) saved = fmt::format("see {} and {}", tracked.string(), whole.string());
    }
    throw Failure(fmt::format("the frame of {} differs from its whole redraw: {}", frame, saved));
}

void Driver::DrawSteps(std::function<void(engine::World&, double, double)> heard) { mDrawnStep = std::move(heard); }

/// Ends the process of a game that has quit, and fails on what it missed.
void Driver::Settle() {
    // The misses are taken out before Kill destroys the world that holds them, and thrown last, so
    // the driver is already stopped when the Failure leaves.
    const std::vector<std::string> misses = mWorld->TakeMisses();
    if (mWorld->hasQuit()) Kill();
    if (!misses.empty()) throw Failure(fmt::format("miss: {}", fmt::join(misses, "\n  miss: ")));
}

void Driver::Wait(double seconds) {
    world();
    StartWaiting();
    // A step may end the game. The wait then just stops early, where another Step would throw.
    for (long step = StepsIn(seconds); step > 0 && running(); --step) Step();
    StopWaiting();
}

void Driver::Until(std::string_view target, double seconds) {
    StartWaiting();
    // Looks before each step, so a target already in view costs no time, and one that comes with
    // the very last step still counts. If the game quits meanwhile, the next Step throws.
    for (long stepsLeft = StepsIn(seconds); !IsVisible(target); --stepsLeft) {
        if (stepsLeft <= 0) throw Failure(fmt::format("{} did not show within {} s", target, seconds));
        Step();
    }
    StopWaiting();
}

// A stopped game shows nothing, so this gives false where world() would throw. The Screen is built
// anew each time, as it holds for one frame only.
bool Driver::IsVisible(std::string_view target) { return running() && !Screen(world()).Find(target).empty(); }

void Driver::Tap(std::string_view target) { Tap(Screen(world()).TouchPoint(target)); }
// With equal points and no time Drag sends no moves: the finger goes down, a step passes, it goes
// up, and another step passes.
void Driver::Tap(engine::Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    Send(Type::PointerDown, from);
    Step();
    // The comparison counts as 1 when the points differ, so even a drag of 0 seconds makes one
    // move.
    const long steps = std::max<long>(StepsIn(seconds), from != to);
    for (long step = 1; step <= steps && running(); ++step) {
        // The last move goes to `to` itself and not to a rounded Lerp, so the finger lifts exactly
        // where it last moved.
        Send(Type::PointerMove, step == steps ? to : engine::Lerp(from, to, float(step) / steps));
        Step();
    }
    if (!running()) return;
    Send(Type::PointerUp, to);
    Step();
}

void Driver::Shake() {
    Send(Type::ShakeHeld);
    Send(Type::ShakeReleased);
    Wait(kShakeSeconds);
}

void Driver::Back() {
    Send(Type::Back);
    Step();
}

void Driver::Send(Type type, engine::Vec2 point) {
    // Layout space has its origin in the middle with y going up, while events count from the top
    // left with y going down. On a screen of 1280 by 720, say, the point (100, 50) is sent as
    // (740, 310).
    world().HandleEvent({type, point.x + engine::kScreenSize.x / 2, engine::kScreenSize.y / 2 - point.y});
}

void Driver::SetFlag(std::string_view key, std::string_view text) {
    RequireStopped();
    int number = 0;
    std::from_chars(text.begin(), text.end(), number);
    // Only text that comes back unchanged is a number: "12" is stored as one, while "012", "+5",
    // "12a" and a number too large for an int stay text. Where from_chars fails, `number` is still
    // 0, which matches nothing but "0".
    if (std::to_string(number) == text) {
        mDevice.store.SetInt(key, number);
    } else {
        mDevice.store.SetString(key, text);
    }
    Commit();
}

void Driver::SetRecord(std::string_view key, std::string_view text) {
    RequireStopped();
    // The same call scrambles here and unscrambles in Record, so the two must change together.
    mDevice.store.SetString16(key, NS_GameData::Data::XOR_EncryptDecrypt(platform::ToUtf16(text)));
    Commit();
}

std::optional<std::string> Driver::Flag(std::string_view key) const {
    if (!mDevice.store.Has(key)) return std::nullopt;
    // The number as text is the default for GetString, so that a flag stored with SetInt can be
    // read as text too.
    return mDevice.store.GetString(key, std::to_string(mDevice.store.GetInt(key)));
}

std::optional<std::string> Driver::Record(std::string_view key) const {
    if (!mDevice.store.Has(key)) return std::nullopt;
    return platform::ToUtf8(NS_GameData::Data::XOR_EncryptDecrypt(mDevice.store.GetString16(key)));
}

std::string Driver::DescribeScreen() { return Screen(world()).Describe(); }

void Driver::Shot(const std::filesystem::path& file) {
    engine::World& game = world();
    // When steps are drawn, the last one's frame may be the picture already.
    if (mStepDrawn != mStepsTaken) mRedraw ? DrawStep() : game.Draw();
    // A picture may be ready a frame after it is asked for, and one drawn then may ask for others in turn.
    while (mDevice.device().renderer.AwaitPictures()) mRedraw ? DrawStep() : game.Draw();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!mDevice.device().renderer.SavePng(file)) throw Failure("cannot write a picture to " + file.string());
    // Comes last, so the picture is on disk even when a miss then fails the shot.
    Settle();
}

void Driver::RequireStopped() const {
    if (running()) throw Failure("the game is running");
}

void Driver::Commit() {
    if (!mDevice.store.Commit()) throw Failure(mDevice.store.LastError());
}

}  // namespace playtest
