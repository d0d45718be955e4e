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

long StepsIn(double seconds) { return std::lround(seconds * engine::kStepsPerSecond); }

}  // namespace

Driver::Driver(const Options& options) : mDevice(options.device), mBoot(options.boot), mNextSeed(options.seed) {}
Driver::~Driver() = default;

engine::World& Driver::world() {
    if (!mWorld) throw Failure("the game is not running");
    return *mWorld;
}

void Driver::Start(bool checkLayout) {
    RequireStopped();
    mWorld = std::make_unique<engine::World>(mDevice.device(), engine::WorldOptions{mNextSeed++, checkLayout});
    mBoot(*mWorld);
    Step();
}

void Driver::Stop() {
    world().Quit();
    Settle();
}

void Driver::Kill() {
    world();
    mWorld.reset();
    mDevice.EndProcess();
}

void Driver::Away(double seconds) {
    if (running()) Send(Type::Background);
    mDevice.clock.Advance(seconds);
    if (!running()) return;
    Send(Type::Foreground);
    Step();
}

void Driver::Step() {
    mDevice.clock.Advance(1.0 / engine::kStepsPerSecond);
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto start = Clock::now();
    world().Step();
    if (mDrawnStep && !mWorld->hasQuit()) {
        const double stepMs = msSince(start);
        const auto drawStart = Clock::now();
        mWorld->Draw();
        mDrawnStep(*mWorld, stepMs, msSince(drawStart));
    }
    Settle();
}

void Driver::DrawSteps(std::function<void(engine::World&, double, double)> heard) { mDrawnStep = std::move(heard); }

/// Ends the process of a game that has quit, and fails on what it missed.
void Driver::Settle() {
    const std::vector<std::string> misses = mWorld->TakeMisses();
    if (mWorld->hasQuit()) Kill();
    if (!misses.empty()) throw Failure(fmt::format("miss: {}", fmt::join(misses, "\n  miss: ")));
}

void Driver::Wait(double seconds) {
    world();
    for (long step = StepsIn(seconds); step > 0 && running(); --step) Step();
}

void Driver::Until(std::string_view target, double seconds) {
    for (long stepsLeft = StepsIn(seconds); !IsVisible(target); --stepsLeft) {
        if (stepsLeft <= 0) throw Failure(fmt::format("{} did not show within {} s", target, seconds));
        Step();
    }
}

bool Driver::IsVisible(std::string_view target) { return running() && !Screen(world()).Find(target).empty(); }

void Driver::Tap(std::string_view target) { Tap(Screen(world()).TouchPoint(target)); }
void Driver::Tap(engine::Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    Send(Type::PointerDown, from);
    Step();
    const long steps = std::max<long>(StepsIn(seconds), from != to);
    for (long step = 1; step <= steps && running(); ++step) {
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
    world().HandleEvent({type, point.x + engine::kScreenSize.x / 2, engine::kScreenSize.y / 2 - point.y});
}

void Driver::SetFlag(std::string_view key, std::string_view text) {
    RequireStopped();
    int number = 0;
    std::from_chars(text.begin(), text.end(), number);
    if (std::to_string(number) == text) {
        mDevice.store.SetInt(key, number);
    } else {
        mDevice.store.SetString(key, text);
    }
    Commit();
}

void Driver::SetRecord(std::string_view key, std::string_view text) {
    RequireStopped();
    mDevice.store.SetString16(key, NS_GameData::Data::XOR_EncryptDecrypt(platform::ToUtf16(text)));
    Commit();
}

std::optional<std::string> Driver::Flag(std::string_view key) const {
    if (!mDevice.store.Has(key)) return std::nullopt;
    return mDevice.store.GetString(key, std::to_string(mDevice.store.GetInt(key)));
}

std::optional<std::string> Driver::Record(std::string_view key) const {
    if (!mDevice.store.Has(key)) return std::nullopt;
    return platform::ToUtf8(NS_GameData::Data::XOR_EncryptDecrypt(mDevice.store.GetString16(key)));
}

std::string Driver::DescribeScreen() { return Screen(world()).Describe(); }

void Driver::Shot(const std::filesystem::path& file) {
    // A picture may be ready a frame after it is asked for, and one drawn then may ask for others in turn.
    for (world().Draw(); mDevice.device().renderer.AwaitPictures();) world().Draw();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!mDevice.device().renderer.SavePng(file)) throw Failure("cannot write a picture to " + file.string());
    Settle();
}

void Driver::RequireStopped() const {
    if (running()) throw Failure("the game is running");
}

void Driver::Commit() {
    if (!mDevice.store.Commit()) throw Failure(mDevice.store.LastError());
}

}  // namespace playtest
