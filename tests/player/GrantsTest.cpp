/*
 * Pins down what a grant does to the player's state: where amounts are cut, which lists refuse
 * more, and when experience turns into ranks or levels. A test changes the User singleton after
 * Start and then reads back live fields, the text of a saved record, or the events and popups that
 * the recorders noted in order. The UserData text opens with rank, hearts, gold, vorna and exp, so
 * a prefix check covers those fields together.
 */
#include <climits>

#include "PlayerTest.h"
#include "player/ConstUtil.h"

namespace {

using GrantsTest = PlayerTest;

TEST_F(GrantsTest, CurrenciesAndCountersStopAtTheMaximum) {
    Start().AddGold(INT_MAX - 1, false);
    // INT_MAX - 1 plus 5 would overflow an int, so the sum has to stop at INT_MAX. Only the calls
    // that pass true leave an event.
    user().AddGold(5, true);
    user().AddVorna(INT_MAX, false);
    user().AddVorna(INT_MAX, true);
    user().AddHeart(INT_MAX, false);
    // The counter already stands at INT_MAX here, so even a plain increment must leave it there
    // instead of wrapping.
    ++user().mAchieveData.vornaAchieveData;
    EXPECT_THAT(Record("UserData"), testing::StartsWith("1/2147483647/2147483647/2147483647/"));
    EXPECT_EQ(user().mAchieveData.dailyGoldAchieveData, INT_MAX);
    EXPECT_EQ(user().mAchieveData.vornaAchieveData, INT_MAX);
    EXPECT_THAT(services.events, ElementsAre("get_gold", "get_vorna"));
}

TEST_F(GrantsTest, OnlyHeartsFromTimeAreCappedAndOnlyFullHeartsStartTheTimer) {
    const UserData& profile = Start().mUserData;
    user().UseHeart(1);
    // From 4 hearts, 3 from time would make 7, but they stop at the full 5. The 2 given with false
    // do pass it, and one more from time leaves those 7 as they are.
    user().AddHeart(3, true);
    EXPECT_EQ(std::pair(profile.Heart, profile.lastTime), std::pair(5, 0));
    user().AddHeart(2, false);
    user().AddHeart(1, true);
    // 7 - 2 ends at exactly 5, which is still full, so lastTime stays 0.
    user().UseHeart(2);
    EXPECT_EQ(std::pair(profile.Heart, profile.lastTime), std::pair(5, 0));
    EXPECT_EQ(user().mAchieveData.dailyUseStaminaAchieveData, 3);
    // Two calls used 1 + 2 hearts, and there is one event for each heart.
    EXPECT_EQ(services.events, std::vector<std::string>(3, "use_stamina"));
}

TEST_F(GrantsTest, MonstersAndEggsAreCountedUntilTheirListsAreFull) {
    // The player starts with one monster, so two of the three fit and 2101 is turned away, leaving
    // no trace in the list or the book.
    Start().mUserData.MonsterInvenCount = 3;
    user().mUserData.EggInvenCount = 2;
    for (const int id : {1103, 8101, 2101}) user().AddMonster(id);
    // The wild egg 351 is stored as 301 but reported as a beach egg. It takes the first of the two
    // places, so the second 301 is neither kept nor counted.
    user().AddWildEgg(351);
    user().AddEgg(301);
    user().AddEgg(301);

    EXPECT_THAT(Record("MonsterInvenData"), testing::EndsWith("#8101/1/1/100/100/0/10/5/12/6/8/4/False/0"));
    EXPECT_EQ(Record("MonsterBookData"), "1101/1103/8101");
    EXPECT_EQ(Record("EggInvenData"), "301/50#301/50");
    EXPECT_THAT(Record("AchieveData"), HasSubstr("#0/1/1/0/0/0/0/0/0/0#2/1/0/0/0/0/0/0/1/0#"));
    EXPECT_THAT(services.events,
                ElementsAre("monster_transcendence_2", "monster_grassland", "egg_beach", "egg_grassland"));
}

TEST_F(GrantsTest, MaterialsAreNeverLostAndNoStackPasses999) {
    Start().AddMaterial(701, 995);
    // A count of 0 still stores one piece, which is why 702 shows 1 and the total below comes to
    // 995 + 1 + 10 + 2000 + 1000 = 4006.
    user().AddMaterial(702, 0);
    user().AddMaterial(701, 10);
    EXPECT_EQ(Record("MaterialInvenData"), "701/999#702/1#701/6");
    // The open stack of 6 is filled first: 6 + 2000 = 2006 = 999 + 999 + 8. The full first stack
    // is left alone.
    user().AddMaterial(701, 2000);
    user().AddMaterial(814, 1000);
    EXPECT_EQ(Record("MaterialInvenData"), "701/999#702/1#701/999#701/999#701/8#814/999#814/1");
    EXPECT_EQ(user().mMaterialInvenList.back().InvenNum, 6);
    EXPECT_EQ(ConstUtil::GetAchieveItemData(6), 4006);
}

TEST_F(GrantsTest, AToolStackStopsAt999AndAFullListTakesNothing) {
    Start().AddUseItem(403, 995);
    EXPECT_TRUE(user().CanHoldUseItem(403, 4));
    EXPECT_FALSE(user().CanHoldUseItem(403, 5));
    // Unlike materials, the surplus is dropped: 995 + 10 becomes 999 and no second stack opens.
    user().AddUseItem(403, 10);
    user().AddUseItem(501, 2);
    // The list has four entries, counting 401 and 402 at zero, so a limit of 4 makes it full. Then
    // even the 501 stack, with room to spare, takes nothing.
    user().useItemInvenMaxCount = 4;
    EXPECT_FALSE(user().CanHoldUseItem(501, 1));
    user().AddUseItem(501, 1);
    EXPECT_EQ(Record("UseItemInvenData"), "0/401/0#1/402/0#2/403/999#3/501/2");
    EXPECT_EQ(ConstUtil::GetAchieveUseItemData(10), 2);
}

TEST_F(GrantsTest, ARewardIsGrantedByItsKind) {
    Start();
    // Giving id + 1 of each id makes every amount tell which call it came from. Item 4 leaves exp
    // at 0 and 2101 adds no monster by this route.
    for (const int id : {1, 2, 3, 4, 301, 403, 421, 501, 701, 814, 2101}) ConstUtil::GetRewardItem(id, id + 1);
    EXPECT_THAT(user().GetCloudBlob(), testing::StartsWith("1/9/2/3/0/"));
    EXPECT_THAT(user().GetCloudBlob(), HasSubstr("&&701/702#814/815&&0/401/0#1/402/0#2/403/404#3/501/502&0/0/0&"));
    EXPECT_EQ(user().mMonsterInvenList.size(), 1u);
}

TEST_F(GrantsTest, SellingAMonsterMovesTheIndexesAboveIt) {
    Start();
    for (int i = 0; i < 5; ++i) user().AddMonster(i == 1 ? 8101 : 2101);
    // The sold monster is number 2, so 3 and 5 become 2 and 4, while 0, 1 and the empty slot -1
    // stay. Walkers are renumbered by the same rule, 4 becoming 3.
    user().mTeamList[2].equipList = {0, 3, -1, 1, 5};
    user().mWalkInvenList = {{1}, {4}};
    user().SellMonster(2);
    user().Save(false);
    EXPECT_THAT(user().mTeamList[2].equipList, ElementsAre(0, 2, -1, 1, 4));
    EXPECT_EQ(Record("WalkInvenData"), "1/0#3/0");
    EXPECT_THAT(Record("MonsterInvenData"), testing::Not(HasSubstr("8101")));
}

TEST_F(GrantsTest, RankUpsComeASecondApartAndOnlyAsFarAsTheExpReaches) {
    const UserData& profile = Start().mUserData;
    // With false the exp is added but no rank-up is started, however long the game runs.
    user().AddExp(150, false);
    Wait(2);
    EXPECT_EQ(profile.Rank, 1);

    // The exp is now 150 + 160 = 310. Four requests still give one rank at a time: 310 - 100
    // leaves 210 at rank 2, then 210 - 200 leaves 10 at rank 3, too little for another. Each rank
    // also brings a heart.
    for (int i = 0; i < 4; ++i) user().AddExp(40, true);
    Wait(0.9);
    EXPECT_EQ(profile.Rank, 1);
    Wait(0.2);
    EXPECT_THAT(Record("UserData"), testing::StartsWith("2/6/0/0/210/"));
    Wait(5);
    EXPECT_THAT(Record("UserData"), testing::StartsWith("3/7/0/0/10/"));
    EXPECT_EQ(user().mUseItemInvenList[2].Count, 4);
    EXPECT_THAT(dialogs.shown, ElementsAre("close item-get", "rank-up", "close item-get", "rank-up"));
}

TEST_F(GrantsTest, APendingRankUpChecksTheNeedAgain) {
    Start().AddExp(100, true);
    // Exp for one rank meets two requests for it. Whichever comes second must find the need unmet,
    // so the rank ends at 2 and not 3.
    user().ItemLevelUP();
    Wait(2);
    EXPECT_EQ(user().mUserData.Rank, 2);
    EXPECT_THAT(services.events, IsEmpty());
}

TEST_F(GrantsTest, TheLastRankIsAMilestoneAndTakesNoMoreExp) {
    SetRecord("UserData", "99/500/0/0/-5/0/0/0/0/0/0/0/0/10/10");
    // Exp won by hatching shows the rank-up popup without closing the item popup first. The
    // surplus is thrown away at rank 100, and the later requests add no exp, event or popup.
    Start().HatchAddExp(50000);
    Wait(3);
    user().AddExp(50000, true);
    user().ItemLevelUP();
    Wait(3);
    EXPECT_THAT(Record("UserData"), testing::StartsWith("100/500/0/0/0/"));
    EXPECT_THAT(services.events, ElementsAre("rank-up achievement", "player_rank_100", "first start_rank_100"));
    EXPECT_THAT(dialogs.shown, ElementsAre("rank-up"));
}

TEST_F(GrantsTest, DecorationsGiveTheirBonusesAndTheBookComesAtRank4) {
    SetRecord("DecoInvenData", "1/0/0");
    Start().mUserData.Rank = 3;
    user().LoadDecoBuff();
    EXPECT_EQ(user().exploreBonusGold, 0.25f);
    EXPECT_EQ(user().staminaBonusCoolTime, 0);
    EXPECT_EQ(user().mDecoItemInvenList[2].count, 0);
    // LoadDecoBuff does more than add up bonuses: from rank 4 on it also hands out the third
    // decoration.
    user().mUserData.Rank = 4;
    user().LoadDecoBuff();
    EXPECT_EQ(user().mDecoItemInvenList[2].count, 1);
}

TEST_F(GrantsTest, AMonsterGrowsByItsRowUpToLevel30) {
    Monster_InvenData& monster = Start().mMonsterInvenList[0];
    // Two level-ups give 100 + (int)(12.7 x 2) = 125 maximum hit points, while the current 100
    // stay as they were.
    monster.AddExp(3);
    monster.LevelUp();
    monster.LevelUp();
    EXPECT_THAT((std::array{monster.MaxHp, monster.Hp, monster.TouchPower, monster.SwipePower, monster.ShakePower}),
                ElementsAre(125, 100, 14, 14, 9));
    EXPECT_THAT((std::array{monster.MonsterNeedExp, monster.MonsterSupplyExp, monster.LevelUpCost,
                            monster.MonsterTotalExp, monster.MonsterTotalRequireExp}),
                ElementsAre(30, 12, 21, 33, 4650));
    EXPECT_THAT((std::array{monster.Price, monster.evolutionRecipeCost, monster.skillRecipeCost,
                            monster.TranscenedenceValue, monster.species}),
                ElementsAre(30, 500, 200, 2, 11));

    // The next level-up cuts this to the new maximum, 100 + (int)(12.7 x 3) = 138, and later ones
    // leave it there. Of the 42 calls only the 29 up to level 30 are counted.
    monster.Hp = 9999;
    for (int i = 0; i < 40; ++i) monster.LevelUp();
    EXPECT_THAT((std::array{monster.Lv, monster.MaxHp, monster.Hp, monster.MonsterTotalExp}),
                ElementsAre(30, 468, 138, 0));
    EXPECT_THAT((std::array{monster.TouchDefense, monster.SwipeDefense, monster.ShakeDefense}), ElementsAre(7, 11, 12));
    EXPECT_FLOAT_EQ(monster.CriChance, 0.079f);
    EXPECT_EQ(user().mAchieveData.dailyMonsterLevelupAchieveData, 29);
}

TEST_F(GrantsTest, TheBookShowsEveryTameKindFullyGrownHitPointsIncluded) {
    const auto& pages = Start().mMonsterBookData.mMonsterBookList;
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_THAT((std::array{pages[4].Id, pages[4].Lv, pages[4].SkillLv, pages[4].TouchPower}),
                ElementsAre(8101, 30, 5, 79));
    // Hit points by the growth rule at the top level, as a monster raised there has them: 100 + (int)(12.7 x 29).
    Monster_InvenData raised = Monster_InvenData::Create(8101, 1, 1);
    while (raised.Lv < 30) raised.LevelUp();
    EXPECT_THAT((std::array{pages[4].MaxHp, pages[4].Hp}), ElementsAre(468, 468));
    EXPECT_EQ(pages[4].MaxHp, raised.MaxHp);
}

}  // namespace
