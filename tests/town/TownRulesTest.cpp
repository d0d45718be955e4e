/*
 * Tests the rules behind the town without starting the game: the history of visited screens, and
 * the hops and tint of walkers. Forced random draws make each hop exact.
 */
#include <gmock/gmock.h>

#include "collection/CollectionTypes.h"
#include "town/house/Wandering.h"
#include "town/hub/ScreenHistory.h"

using engine::Vec2;
using testing::ElementsAre;
using enum PopupType;

namespace {

constexpr int kManyMonsters = 50;

ScreenHistory Through(std::initializer_list<PopupType> screens, int monster = ScreenHistory::kNoMonster) {
    ScreenHistory history;
    for (const PopupType screen : screens) history.Push(screen, monster);
    return history;
}

}  // namespace

TEST(ScreenHistory, RecordsAScreenOnceAndTheTeamScreenOnlyOnce) {
    // Only a direct repeat is dropped, so Monster is recorded again after Info.
    EXPECT_THAT(Through({Monster, Monster, Info, Monster}).screens(), ElementsAre(Monster, Info, Monster));
    // TeamInven is not recorded at all, and a second Team is not added even when another screen
    // lies between.
    EXPECT_THAT(Through({Monster, Team, TeamInven, Team}).screens(), ElementsAre(Monster, Team));
    EXPECT_THAT(Through({Team, Info, Team}).screens(), ElementsAre(Team, Info));
}

TEST(ScreenHistory, RemembersTheMonsterOfAnyScreenButTheFirst) {
    ScreenHistory history = Through({Info}, 5);
    EXPECT_EQ(history.lastInvenId(), 0);
    // Info is already on top and is not added again, but its monster is still remembered. Egg
    // brings none and leaves the 7 alone.
    history.Push(Info, 7);
    history.Push(Egg, ScreenHistory::kNoMonster);
    EXPECT_EQ(history.lastInvenId(), 7);
}

TEST(ScreenHistory, FollowsItsMonsterThroughRemovalsAndPassesOverOneThatIsGone) {
    ScreenHistory history = Through({Monster, Info, LevelUp, SkillUp, Egg}, 7);
    history.MonsterRemoved(9);
    // Removing 9 changes nothing, while removing 2 moves the monster from 7 to 6.
    history.MonsterRemoved(2);
    EXPECT_EQ(history.lastInvenId(), 6);
    // Pop changes the history, so it is tried on copies.
    EXPECT_EQ(ScreenHistory(history).Pop(kManyMonsters), SkillUp);
    // Six monsters have indexes 0 to 5. Index 6 is out of range, and the three screens that need
    // it are passed over.
    EXPECT_EQ(ScreenHistory(history).Pop(6), Monster);
    history.MonsterRemoved(6);
    EXPECT_EQ(history.Pop(kManyMonsters), Monster);
    EXPECT_EQ(history.Pop(kManyMonsters), None);
    EXPECT_EQ(history.Pop(kManyMonsters), None);
}

TEST(Wandering, HopsInTheDrawnDirectionAndHurriesBackWhenAstray) {
    engine::Random random(1);
    random.Force({0, 0.6, 0, 1});
    const Hop stroll = NextHop({10, 0}, 0, random);
    EXPECT_EQ(stroll.targetPos, Vec2(10 - 50, -99));
    EXPECT_EQ(stroll.targetPosDistance, 100);

    for (int lastDir = 0; lastDir < 4; ++lastDir) {
        for (const double coin : {0.0, 1.0}) {
            random.Force({1, coin, 1, 1});
            const Hop back = NextHop({500, 0}, lastDir, random);
            // The way back is opposite to the last hop sideways, whichever way the coin falls.
            EXPECT_NE(back.GoesRight(), Hop{lastDir}.GoesRight());
            EXPECT_EQ(back.targetPosDistance, 298);
            EXPECT_EQ(std::abs(back.targetPos.y), 148);
        }
    }
}

TEST(Wandering, StopsOnArrivalAfterSixSecondsOrWhenThereIsNoWayIn) {
    const Hop inward{.targetPos = {400, 0}};
    const Hop outward{.targetPos = {600, 0}};
    // The point is 3 and 4 away, a distance of 5, which counts as arrived.
    EXPECT_TRUE(IsHopOver(inward, {403, 4}, 0));
    EXPECT_TRUE(IsHopOver(inward, {0, 0}, 6));
    EXPECT_TRUE(IsHopOver(outward, {500, 0}, 0));
    // Beyond 500 a hop may go on as long as it leads inward.
    EXPECT_FALSE(IsHopOver(inward, {550, 0}, 5.9f));
    EXPECT_FALSE(IsHopOver(outward, {499, 0}, 0));
}

TEST(Wandering, TintsByTheHpThatIsLeft) {
    // The limits belong to the lower step: exactly 0.7 gives 0.75, and exactly 0.4 gives 0.5.
    for (const auto& [hp, shade] : {std::pair{0.71f, 1.0f}, {0.7f, 0.75f}, {0.41f, 0.75f}, {0.4f, 0.5f}}) {
        EXPECT_EQ(WalkerTint(hp), engine::Color(1, shade, shade)) << hp;
    }
}
