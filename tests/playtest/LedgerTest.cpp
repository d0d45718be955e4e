/*
 * Checks that damage dealt in a battle is booked to whoever dealt it. The fixture drives the game
 * from the town into a fight, then the test pauses one side at a time and compares the ledger with
 * the hit points the monster has lost. The ledger has to be set up before the battle begins, and
 * the sums agree only while the monster cannot heal.
 */
#include "playtest/autoplay/Ledger.h"

#include <gmock/gmock.h>

#include "battle/combat/AllyMonster.h"
#include "battle/combat/Monster.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "core/flow/SceneChangeManager.h"
#include "player/User.h"
#include "playtest/Town.h"
#include "playtest/autoplay/Hands.h"

namespace {

using playtest::DamageLedger;

// Looked up anew on each call and dereferenced unchecked, so it may be used only once the battle
// scene has set its manager.
IngameManager& Battle() { return *GameManager::instance().mIngameManager; }

/// A battle in Grassland, set off by the explore button, against a monster too big to fall, rage or flee.
class Ledger : public testing::Test {
protected:
    void SetUp() override {
        playtest::StartInTown(game);
        playtest::KeepDamageLedger(game.world());
        User::instance().SetDungeon(static_cast<int>(RegionType::Grassland));
        SceneChangeManager::instance().LoadScene("GameScene");
        game.Until("ExploreButton/ExploreButton");
        // Set before the tap, so that exploring leads to a monster.
        MapManager::instance().eExploreType = ExploreType::Monster;
        game.Tap("ExploreButton/ExploreButton");
        const auto fighting = [] {
            return Battle().GetCurrentState() == eBattleState::Battle && Battle().mMonster->IsFighting();
        };
        // Gives the fight ten seconds of game time to begin. The assertion ends SetUp, and the
        // test body is then skipped.
        for (int frame = 0; !fighting(); ++frame) {
            ASSERT_LT(frame, 10 * engine::kStepsPerSecond) << "no fight";
            game.Step();
        }
        Monster& wild = *Battle().mMonster;
        wild.mHp = wild.mMaxHp = 1'000'000;
    }

    void PauseTeam(bool paused) {
        for (AllyMonster* ally : Battle().mAllyMonsterList) ally->bPause = paused;
    }

    const DamageLedger& ledger() { return game.world().Slot<DamageLedger>(); }
    int hp() { return Battle().mMonster->GetCurrentHp(); }

    playtest::Driver game;
};

TEST_F(Ledger, TouchesCountForThePlayerAndTheTeamsAttacksForTheTeam) {
    PauseTeam(true);
    Battle().mMonster->bPause = true;  // It would heal itself as it strikes.
    const engine::Vec2 body = playtest::AreaOf(Battle().mMonster->object()).center();
    int hpBefore = hp();
    for (int touch = 0; touch < 8; ++touch) {
        game.Tap(body);
        game.Wait(0.2);
    }
    // Without this, touches that all missed would pass the next comparison as 0 = 0.
    EXPECT_GT(ledger().player, 0);
    EXPECT_EQ(ledger().player, hpBefore - hp());
    EXPECT_EQ(ledger().touches, ledger().player);
    EXPECT_EQ(ledger().team, 0);

    // The monster stays paused while the team attacks, so the hit points lost from here on are the
    // team's alone and the player's sum must stand still.
    const long player = ledger().player;
    PauseTeam(false);
    hpBefore = hp();
    game.Wait(5);
    EXPECT_EQ(ledger().player, player);
    EXPECT_GT(ledger().team, 0);
    EXPECT_EQ(ledger().team, hpBefore - hp());
}

}  // namespace
