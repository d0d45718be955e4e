#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "collection/grid/InventoryPopup.h"
#include "collection/hatch/HatchManager.h"
#include "player/User.h"
#include "playtest/Town.h"
#include "town/hub/PopupUIWnd.h"

namespace {

constexpr int kFullList = 300;
constexpr int kShortList = 30;
constexpr int kEggId = 211;

double MillisecondsFor(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that the game's own thread has worked, which a busy machine or a software rasteriser doesn't add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void DrawFrame(playtest::Driver& game) {
    game.Step();
    game.world().Draw();
}

/// So many monsters, of every kind in turn, and as many eggs.
void Own(int count) {
    User& user = User::instance();
    const auto& kinds = user.mMonsterBookData.mMonsterBookList;
    user.mUserData.MonsterInvenCount = user.mUserData.EggInvenCount = kFullList;
    user.mMonsterInvenList.clear();
    for (int i = 0; i < count; ++i) user.AddMonster(kinds[i % kinds.size()].Id, 1 + i % MaxLevel::MonsterMaxLevel);
    user.mEggInvenList.assign(count, {.Id = kEggId, .Hp = 100});
}

/// What the renderer counted over some frames, and what the game's own thread worked meanwhile.
struct ScrollCounts {
    double drawCalls = 0, pixelsFilled = 0, threadMs = 0;
};

/// The mean frame of a fast glide up and down over the whole list of slots, filled or not, as a player scrolls it,
/// with `count` monsters in it. `counts` gathers what the renderer did meanwhile.
double ScrollingFrameMs(playtest::Driver& game, int count, ScrollCounts& counts) {
    constexpr int kFrames = 300;
    constexpr float kSpeed = 40;
    constexpr int kCellsInView = 20;
    constexpr float kTravelPerCell = 165.0f / 4;

    Own(count);
    PopupUIWnd::instance().ShowMonsterInven(false);
    game.Wait(1);
    auto& list = *PopupUIWnd::instance().MainGrid().object().GetComponentInChildren<UIScrollViewRecycle>();
    const int framesPerSweep = static_cast<int>((kFullList - kCellsInView) * kTravelPerCell / kSpeed);
    const platform::DrawCounts before = game.DrawCounts();
    const double workedBefore = ThreadMilliseconds();
    const double total = MillisecondsFor([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            list.MoveRelative({0, frame / framesPerSweep % 2 == 0 ? kSpeed : -kSpeed});
            DrawFrame(game);
        }
    });
    const platform::DrawCounts after = game.DrawCounts();
    counts.drawCalls += static_cast<double>(after.drawCalls - before.drawCalls) / kFrames;
    counts.pixelsFilled += static_cast<double>(after.pixelsFilled - before.pixelsFilled) / kFrames;
    counts.threadMs += (ThreadMilliseconds() - workedBefore) / kFrames;
    return total / kFrames;
}

/// Scrolls 300 monsters in turns with 30, so that both meet the same machine.
void ScrollMonsters(benchmark::State& state) {
    playtest::Driver game;
    playtest::StartInTown(game);
    double fullMs = 0;
    double shortMs = 0;
    ScrollCounts full, brief;
    for (auto _ : state) {
        const double frameMs = ScrollingFrameMs(game, kFullList, full);
        state.SetIterationTime(frameMs / 1000);
        fullMs += frameMs;
        shortMs += ScrollingFrameMs(game, kShortList, brief);
    }
    state.counters["times_30_monsters"] = fullMs / shortMs;
    // The engine's own counts for a frame of each, which no other work on the machine can sway, and the time that the
    // game's thread worked, which a busy machine sways far less than the time that passed.
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["draw_calls_300"] = full.drawCalls / iterations;
    state.counters["draw_calls_30"] = brief.drawCalls / iterations;
    state.counters["fill_times_30"] = full.pixelsFilled / brief.pixelsFilled;
    state.counters["thread_ms_300"] = full.threadMs / iterations;
    state.counters["thread_times_30"] = full.threadMs / brief.threadMs;
}
BENCHMARK(ScrollMonsters)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Screen {
    const char* name;
    void (*open)(PopupUIWnd& hub);
};

constexpr Screen kScreens[] = {
    {"monsters", [](PopupUIWnd& hub) { hub.ShowMonsterInven(false); }},
    {"eggs", [](PopupUIWnd& hub) { hub.ShowEggInven(false); }},
    {"materials", [](PopupUIWnd& hub) { hub.ShowMaterialPopup(); }},
    {"sale", [](PopupUIWnd& hub) { hub.ShowSellPopup(); }},
    {"walk", [](PopupUIWnd& hub) { hub.ShowWalkPopup(); }},
    {"book", [](PopupUIWnd& hub) { hub.ShowMonsterBookPopup(); }},
    {"detail", [](PopupUIWnd& hub) { hub.ShowInfoPopup(0, false); }},
    {"team", [](PopupUIWnd& hub) { hub.ShowTeamInfoPopup(); }},
    {"picker", [](PopupUIWnd& hub) { hub.ShowMonsterSelectPopup(); }},
    {"growth", [](PopupUIWnd& hub) { hub.ShowUpgradeRoomPopup(); }},
    {"level_up", [](PopupUIWnd& hub) { hub.ShowLevelUpRoomPopup(0); }},
    {"evolution", [](PopupUIWnd& hub) { hub.ShowEvolutionRoomPopup(0); }},
    {"skill_up", [](PopupUIWnd& hub) { hub.ShowSkillUpRoomPopup(0); }},
    {"transcendence", [](PopupUIWnd& hub) { hub.ShowTranscendenceRoomPopup(2); }},
    {"hatch",
     [](PopupUIWnd& hub) {
         HatchManager::instance().AddEgg(0);
         hub.ShowHatchPopup();
     }},
    {"auto_hatch", [](PopupUIWnd& hub) { hub.ShowAutoHatchPopup(AutoHatchType::OldHatch); }},
    {"tools", [](PopupUIWnd& hub) { hub.ShowToolInventoryPopup(); }},
    {"items", [](PopupUIWnd& hub) { hub.ShowUseItemInventoryPopup(); }},
    {"shop", [](PopupUIWnd& hub) { hub.ShowShopPopup(-1); }},
    {"diary", [](PopupUIWnd& hub) { hub.ShowAchievePopup(); }},
    {"settings", [](PopupUIWnd& hub) { hub.ShowOptionPopup(); }},
};

/// The first opening of each screen in a run with full lists, up to its first drawn frame. The time is the slowest's.
void OpenScreens(benchmark::State& state) {
    for (auto _ : state) {
        playtest::Driver game;
        playtest::StartInTown(game);
        Own(kFullList);
        PopupUIWnd& hub = PopupUIWnd::instance();
        double slowestMs = 0;
        for (const Screen& screen : kScreens) {
            hub.CloseUIWnd();
            DrawFrame(game);
            const double workedBefore = ThreadMilliseconds();
            const double ms = MillisecondsFor([&] {
                screen.open(hub);
                DrawFrame(game);
            });
            auto& worked = state.counters[std::string(screen.name) + "_cpu_ms"];
            worked = {worked + ThreadMilliseconds() - workedBefore, benchmark::Counter::kAvgIterations};
            slowestMs = std::max(slowestMs, ms);
        }
        state.SetIterationTime(slowestMs / 1000);
    }
}
BENCHMARK(OpenScreens)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
