#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "battle/combat/AllyMonster.h"
#include "battle/combat/Monster.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "core/flow/SceneChangeManager.h"
#include "engine/scene/World.h"
#include "platform/Event.h"
#include "player/User.h"
#include "playtest/Town.h"

namespace {

using Clock = std::chrono::steady_clock;
using EventType = platform::Event::Type;

constexpr int kEndlessHp = 100'000'000;
constexpr int kFightFrames = 30 * engine::kStepsPerSecond;
constexpr int kRuns = 100;
constexpr int kWarmUpRuns = 10;
constexpr double kIdleSeconds = 5;
constexpr std::array kTeam{1103, 2103, 3103, 4103, 6103};
constexpr std::array kTools{407, 409, 411, 413};

IngameManager& Run() { return *GameManager::instance().mIngameManager; }

double Milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// Boots a player with five grown monsters who has used up today's roulettes.
void EnterTown(playtest::Driver& game) {
    playtest::StartInTown(game);
    User& user = User::instance();
    user.mRoulletteData.roulletteSpinCount = 5;
    user.mMonsterInvenList.clear();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        user.mMonsterInvenList.push_back(
            Monster_InvenData::Create(kTeam[slot], MaxLevel::MonsterMaxLevel, MaxLevel::SkillMaxLevel));
        user.mTeamList[0].equipList[slot] = slot;
    }
}

void SetOff(playtest::Driver& game) {
    User::instance().SetDungeon(static_cast<int>(RegionType::Grassland));
    SceneChangeManager::instance().LoadScene("GameScene");
    game.Until("ExploreButton/ExploreButton");
}

void EnterEndlessBattle(playtest::Driver& game) {
    EnterTown(game);
    SetOff(game);
    MapManager::instance().eExploreType = ExploreType::Monster;
    Run().ExploreButton();
    while (Run().GetCurrentState() != eBattleState::Battle) game.Step();
    Run().mMonster->mHp = Run().mMonster->mMaxHp = kEndlessHp;
    Run().mMonster->mSkillChance = 50;
    for (AllyMonster* ally : Run().mAllyMonsterList) ally->mHp = ally->mMaxHp = kEndlessHp;
}

/// A finger that taps ten times a second and slides in between, a shaking phone, every skill as it comes ready and a
/// tool every second.
void FightAtTheLimit(engine::World& world, int frame) {
    constexpr int kFramesPerStroke = 7;
    const int phase = frame % kFramesPerStroke;
    const float x = phase % 2 == 0 ? 260 : 460;
    const EventType finger = phase == 0                      ? EventType::PointerDown
                             : phase == kFramesPerStroke - 1 ? EventType::PointerUp
                                                             : EventType::PointerMove;
    world.HandleEvent({finger, x, 720});
    world.HandleEvent({EventType::Acceleration, 3});
    if (User::instance().currentSkillCoolTime <= 0) Run().mAllyMonsterList[frame % kTeamSize]->Skill();
    if (frame % engine::kStepsPerSecond == 0)
        Run().UseItemSkill(kTools[frame / engine::kStepsPerSecond % kTools.size()]);
}

std::vector<engine::Ref<engine::GameObject>> AllObjects(engine::World& world) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    world.root().Visit(true, [&](engine::GameObject& object) { objects.emplace_back(&object); });
    return objects;
}

/// Half a minute of the heaviest fight, drawn. The time is a whole frame's.
void HeaviestFight(benchmark::State& state) {
    playtest::Driver game;
    EnterEndlessBattle(game);
    engine::World& world = game.world();
    const auto before = AllObjects(world);
    const std::set<const engine::GameObject*> known(before.begin(), before.end());

    double logicMs = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = Clock::now();
        FightAtTheLimit(world, static_cast<int>(frameMs.size()));
        game.Step();
        logicMs += Milliseconds(Clock::now() - start);
        world.Draw();
        frameMs.push_back(Milliseconds(Clock::now() - start));
    }
    std::ranges::sort(frameMs);
    state.counters["logic_ms"] = benchmark::Counter(logicMs, benchmark::Counter::kAvgIterations);
    state.counters["frame_p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["objects_created"] = static_cast<double>(
        std::ranges::count_if(AllObjects(world), [&](const auto& object) { return !known.contains(object); }));
}
BENCHMARK(HeaviestFight)->Iterations(kFightFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Pixels drawn a frame on a screen left alone, as a share of what drawing every frame whole would fill, as the
/// renderer counts them. The first frames are whole, and left out.
double FillWhileIdle(playtest::Driver& game) {
    game.DrawEveryFrame(platform::Redraw::Changes);
    game.Wait(1);
    const platform::DrawCounts before = game.DrawCounts();
    game.Wait(kIdleSeconds);
    const platform::DrawCounts after = game.DrawCounts();
    const auto whole = double(after.pixelsFilledWhole - before.pixelsFilledWhole);
    return whole > 0 ? double(after.pixelsFilled - before.pixelsFilled) / whole : std::nan("");
}

/// The title waiting for a touch, the town with no screen open, and a fight that never ends in which nobody taps.
void IdleFill(benchmark::State& state) {
    for (auto _ : state) {
        {
            playtest::Driver title;
            title.SetFlag("AccessTerms", "bConfirm");
            title.Start();
            title.Until("\"Touch To Start\"");
            state.counters["title"] = FillWhileIdle(title);
        }
        {
            playtest::Driver town;
            EnterTown(town);
            state.counters["town"] = FillWhileIdle(town);
        }
        playtest::Driver fight;
        EnterEndlessBattle(fight);
        state.counters["fight"] = FillWhileIdle(fight);
    }
}
BENCHMARK(IdleFill)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One run on auto attack, from the town and back. The player's gains are undone, so that only a leak can pile up.
void PlayRun(playtest::Driver& game, const SavedState& start) {
    SetOff(game);
    Run().bAuto = true;
    while (!Run().bEnd) {
        Run().ExploreButton();
        if (Run().GetCurrentState() == eBattleState::Gift) ResultUIWnd::instance().ShowItemGetPopup(false, 0, 0);
        User::instance().mUserData.Exp = 0;
        game.Step();
    }
    static_cast<SavedState&>(User::instance()) = start;
    Run().ReturnHouse();
    game.Wait(2);
    // What the virtual device has noted is not the game's memory.
    game.device().system.log.clear();
    game.device().audio.playedOneShots.clear();
    game.device().audio.playedEffects.clear();
    game.device().audio.playedMusic.clear();
}

/// How much more of the heap is in use after a hundred runs than before them.
void HundredRuns(benchmark::State& state) {
    playtest::Driver game({.device = {}});
    EnterTown(game);
    const SavedState start = User::instance();
    for (int run = 0; run < kWarmUpRuns; ++run) PlayRun(game, start);
    const auto before = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) PlayRun(game, start);
    state.counters["heap_growth_kb"] = (static_cast<double>(mallinfo2().uordblks) - before) / 1024;
}
BENCHMARK(HundredRuns)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
