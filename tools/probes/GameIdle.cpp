// The real game in its real window, left alone on one screen for tools/measure to time what it costs the processor.
// usage: game-idle changes|whole title|monsters
// It says "ready" once the screen has settled, and plays on untouched until it is told to end.
//
// `title` is the title waiting for a touch. `monsters` is the list of a player's monsters, which nothing on it moves
// until it is touched (the hearts are full, so not even their clock ticks): the screen on which a game that draws only
// what changes should cost next to nothing.
#include <cstdio>
#include <string_view>

#include "app/Desktop.h"
#include "app/Wiring.h"
#include "core/flow/SceneChangeManager.h"
#include "platform/Device.h"
#include "platform/Event.h"
#include "platform/Unicode.h"
#include "player/records/Data.h"
#include "playtest/Screen.h"

namespace {

constexpr float kSecondsToSettle = 2;

platform::Redraw gRedraw = platform::Redraw::Changes;
bool gMonsters = false;

/// A player some way into the game, with a few monsters, every first-time help seen and every heart full, so that no
/// clock counts down to the next one.
void SeedSave(platform::Store& store) {
    const auto record = [&store](std::string_view key, std::string_view text) {
        store.SetString16(key, NS_GameData::Data::XOR_EncryptDecrypt(platform::ToUtf16(text)));
    };
    store.SetInt("CutScene", 1);
    record("UserData", "18/112/24580/125/0/0/0/0/0/0/0/0/0/17/9/1/1/1/1/1/1/1/1/1/1/1");
    record("MonsterInvenData",
           "1103/30/5/1100/1100/0/110/38/78/39/135/37/False/4#2102/24/3/920/854/72/92/32/66/33/111/31/False/0#"
           "3101/30/2/1100/942/0/110/38/78/39/135/37/False/0#4103/18/2/740/581/54/74/26/54/27/87/25/False/0#"
           "6102/15/1/650/464/45/65/23/48/24/75/22/False/0#5101/12/1/560/360/36/56/20/42/21/63/19/False/0");
    record("TeamInvenData", "0/1/2/-1/4#-1/-1/-1/-1/-1#-1/-1/-1/-1/-1");
}

class Idler : public engine::Component {
public:
    void Start() override { StartRoutine(IdleRoutine()); }

private:
    bool mTitleShown = false;

    bool IsVisible(std::string_view target) { return !playtest::Screen(world()).Find(target).empty(); }

    /// A finger down and up on the target, a frame apart, as the driver of scripted play does it.
    engine::Routine Tap(std::string_view target) {
        const engine::Vec2 point = playtest::Screen(world()).TouchPoint(target);
        const auto send = [&](platform::Event::Type type) {
            world().HandleEvent({type, point.x + engine::kScreenSize.x / 2, engine::kScreenSize.y / 2 - point.y});
        };
        send(platform::Event::Type::PointerDown);
        co_await engine::NextFrame();
        send(platform::Event::Type::PointerUp);
        co_await engine::NextFrame();
    }

    engine::Routine IdleRoutine() {
        SceneChangeManager& scenes = SceneChangeManager::instance();
        co_await engine::Until([&scenes] { return scenes.bPreLoad; });
        world().drawn.Connect(*this, [this] { mTitleShown = mTitleShown || world().device().renderer.IsShowing(); });
        co_await engine::Until([this] { return mTitleShown && IsVisible("\"Touch To Start\""); });
        if (gMonsters) {
            co_await Tap("Title/Screen");
            co_await engine::Until([this] { return IsVisible("MonsterBtn"); });
            co_await engine::Seconds(1);
            // The day's stamp board greets the player first.
            world().HandleEvent({platform::Event::Type::Back});
            co_await engine::Seconds(1);
            co_await Tap("MonsterBtn");
        }
        co_await engine::Seconds(kSecondsToSettle);
        std::puts("ready");
        std::fflush(stdout);
    }
};

void StartIdle(engine::World& world) {
    world.device().renderer.SetRedraw(gRedraw);
    platform::Store& store = world.device().store;
    store.SetString("AccessTerms", "bConfirm");
    if (gMonsters) SeedSave(store);
    StartGame(world);
    engine::GameObject& idler = world.root().AddChild("Idler");
    idler.MakePersistent();
    idler.AddComponent<Idler>();
}

}  // namespace

int main(int count, char** words) {
    const std::string_view redraw = count > 1 ? words[1] : "", screen = count > 2 ? words[2] : "";
    if (count != 3 || (redraw != "changes" && redraw != "whole") || (screen != "title" && screen != "monsters")) {
        std::fputs("usage: game-idle changes|whole title|monsters\n", stderr);
        return 2;
    }
    gRedraw = redraw == "whole" ? platform::Redraw::Whole : platform::Redraw::Changes;
    gMonsters = screen == "monsters";
    return RunOnDesktop(StartIdle);
}
