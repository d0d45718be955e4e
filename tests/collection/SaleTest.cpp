/*
 * Checks that selling monsters pays correctly and that removing them, by sale or by feeding,
 * leaves teams and walkers pointing at the same monsters. Teams and walkers store inventory
 * positions, so each removal forces those numbers to be moved. The second test therefore marks the
 * monsters and compares marks, not positions, both in memory and after a restart.
 */
#include "collection/CollectionScreens.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "engine/Random.h"
#include "playtest/Town.h"

namespace {

using SaleTest = CollectionScreens;

TEST_F(SaleTest, PaysForThePicksButNeverTakesTheLastMonster) {
    OwnMonsters(3);
    team().fill(kEmptySlot);
    const int price = monsters()[0].Price;
    hub().ShowSellPopup();
    Settle();
    TapCells({0, 1, 2});
    TapYes();
    ExpectMessage("UI_Inventory_SaleMonster_Cannot");
    EXPECT_EQ(monsters().size(), 3u);
    // The refusal also clears the picks, so the next taps start a new selection.
    EXPECT_EQ(SellManager::instance().mTotalPrice, 0);

    // Picked from back to front, so that removing one must not spoil the position of the other.
    TapCells({2, 0});
    EXPECT_EQ(Text("ChoicePopup/PopupBack/Explain"),
              ConstUtil::FormatLocaleText("UI_Inventory_SaleMonster_Tip_02", {2 * price}));
    TapYes();
    // Killed right after the confirmation: the sale must already be saved.
    game.Kill();
    playtest::StartInTown(game);
    EXPECT_EQ(monsters().size(), 1u);
    EXPECT_EQ(user().mUserData.Gold, 2 * price);
    EXPECT_EQ(user().mAchieveData.sellMonsterCountData, 2);
}

/// Who stands in every team slot and who walks, by a mark that no sale or level-up changes.
std::vector<int> MarksInUse(const User& user) {
    // A position past the end of the list makes at() throw, so a stale index cannot slip by as a
    // wrong mark.
    const auto markOf = [&](int invenId) { return user.mMonsterInvenList.at(invenId).TranscendenceLv; };
    std::vector<int> marks;
    for (const TeamData& team : user.mTeamList) {
        for (const int invenId : team.equipList) marks.push_back(invenId == kEmptySlot ? 0 : markOf(invenId));
    }
    for (const Walk_InvenData& walker : user.mWalkInvenList) marks.push_back(markOf(walker.invenId));
    return marks;
}

TEST_F(SaleTest, AnyMixOfSalesAndFeedingsKeepsEveryTeamSlotAndWalker) {
    OwnMonsters(60);
    // Marks run from 1 to 60, which leaves 0 free to stand for an empty slot.
    for (int mark = 0; Monster_InvenData & monster : monsters()) monster.TranscendenceLv = ++mark;
    // Monsters 3 and 30 serve in two teams at once, and the positions range from 0 to 59, so
    // removals fall before and between them.
    user().mTeamList = {{{{59, 3, kEmptySlot, 30, 31}}, {{kEmptySlot, 0, 30, 44, kEmptySlot}}, {{17, 58, 9, 3, 51}}}};
    user().mWalkInvenList = {{45, RegionType::House}, {1, RegionType::House}, {22, RegionType::FrontYard}};
    user().mUserData.Gold = 100000;
    const std::vector<int> marks = MarksInUse(user());

    // The fixed seed repeats the same rounds on each run, and the trace names the round that
    // failed.
    engine::Random dice(7);
    // Twelve rounds remove 36 of the 60 monsters. Thirteen are in a team or walking, so 11 free
    // ones are still left at the end.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const std::size_t owned = monsters().size();
        const bool sells = dice.Range(0, 2) == 0;
        // The upper bound of Range is exclusive, so the one to be fed can be any owned monster,
        // including those in a team.
        sells ? hub().ShowSellPopup() : hub().ShowLevelUpRoomPopup(dice.Range(0, static_cast<int>(owned)));
        Settle();
        // Three different cells, from every part of the first screenful and in no order.
        TapCells({dice.Range(3, 6), dice.Range(6, 9), dice.Range(0, 3)});
        TapYes();
        game.Until(sells ? "ItemGetPopup" : "UpgradeResultPopup");
        ASSERT_EQ(monsters().size(), owned - 3);
        ASSERT_EQ(MarksInUse(user()), marks);

        game.Kill();
        playtest::StartInTown(game);
        ASSERT_EQ(monsters().size(), owned - 3);
        ASSERT_EQ(MarksInUse(user()), marks);
    }
}

}  // namespace
