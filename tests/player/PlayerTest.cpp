/*
 * Runs the game on a virtual device within the test's own process. Start writes the tables and
 * provides the recorders before User::Init, then runs one frame. Kill commits the store and drops
 * the world before the device's process ends, so that Restart can carry on from the saved records.
 */
#include "PlayerTest.h"

#include "platform/Unicode.h"

using NS_GameData::Data;

namespace {

/// The recorders outlast every world of a test.
template <class Interface>
std::shared_ptr<Interface> Borrowed(Interface& provider) {
    // The fixture owns the recorder, so the shared pointer must not delete it.
    return {&provider, [](Interface*) {}};
}

}  // namespace

void PlayerTest::TearDown() { Kill(); }

User& PlayerTest::Start() {
    tables.WriteTo(assets.path());
    world.emplace(device.device());
    world->Provide(Borrowed<PlayerServices>(services));
    world->Provide(Borrowed<Dialogs>(dialogs));
    user().Init();
    Wait(0);
    return user();
}

void PlayerTest::Kill() {
    if (world) {
        // A test that expects a miss has to take it itself before this check.
        EXPECT_THAT(TakeMisses(), IsEmpty());
    }
    store().Commit();
    world.reset();
    device.EndProcess();
}

User& PlayerTest::Restart() {
    Kill();
    return Start();
}

void PlayerTest::WipeDevice() {
    Kill();
    *device.memory = {};
    device.EndProcess();
}

void PlayerTest::Wait(double seconds) {
    constexpr int kFramesPerSecond = 60;
    int frame = 0;
    do {
        // Wait(0) runs its one frame without moving the clock.
        if (seconds > 0) device.clock.Advance(1.0 / kFramesPerSecond);
        world->Step();
    } while (++frame < seconds * kFramesPerSecond);
}

void PlayerTest::Away(double seconds) {
    world->SetBackground(true);
    device.clock.Advance(seconds);
    world->SetBackground(false);
}

std::string PlayerTest::Record(const std::string& key) {
    // The same XOR call scrambles and unscrambles.
    return platform::ToUtf8(Data::XOR_EncryptDecrypt(store().GetString16(key)));
}

void PlayerTest::SetRecord(const std::string& key, const std::string& text) {
    store().SetString16(key, Data::XOR_EncryptDecrypt(platform::ToUtf16(text)));
    store().Commit();
}

std::vector<std::string> PlayerTest::TakeMisses() { return world->TakeMisses(); }
