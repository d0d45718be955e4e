#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/combat/AllyMonster.h"
#include "battle/combat/Monster.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "engine/scene/World.h"
#include "player/User.h"
#include "playtest/Driver.h"
#include "support/FixtureTables.h"

/// The whole game on a small map: two day steps and two night steps, all of them battles unless a test says otherwise.
class RunTest : public testing::Test {
protected:
    static constexpr engine::Vec2 kOnTheMonster{0, -80};

    RunTest();

    /// Boots to the town, with every tutorial seen and `teamSize` of the starting monster in the team.
    void EnterTown(int teamSize = 1);
    /// From the town to the first step's road.
    void SetOff();
    /// Makes the next step one of this kind and presses the explore button.
    void Explore(ExploreType kind);
    /// Into a battle in which nobody attacks, dodges or rages until a test has them do so. All have 1000 HP.
    void EnterQuietBattle(int teamSize = 1);
    void WaitFor(eBattleState state);

    playtest::Driver& game() { return *mGame; }
    engine::Random& random() { return game().world().random(); }
    static User& user() { return User::instance(); }
    static IngameManager& run() { return *GameManager::instance().mIngameManager; }
    static Monster& wild() { return *run().mMonster; }
    static AllyMonster& ally(int slot) { return *run().mAllyMonsterList.at(slot); }
    static Monster_InvenData& record(int slot) { return user().mMonsterInvenList.at(slot); }
    /// Takes exactly that much health, as a tool does.
    static void Wound(Monster_FSM& target, int hp);

    /// Only the tables that are named here replace the shipped ones.
    FixtureTables tables;

private:
    platform::TemporaryFolder mAssets;
    std::optional<playtest::Driver> mGame;
};
