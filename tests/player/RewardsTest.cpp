/*
 * Checks the two ways rewards reach a player beyond plain grants: reward boxes and achievements.
 * The tests add rows to the fixture tables first and start the game afterwards, because the tables
 * are written out at the start. Boxes are drawn through RandomBoxManager, and the draw can then be
 * shown as text or granted. Achievements are claimed through AchieveManager, while ConstItem
 * supplies their display order and the badge.
 */
#include "PlayerTest.h"
#include "player/ConstItem.h"
#include "player/rewards/AchieveManager.h"
#include "player/rewards/RandomBoxManager.h"

namespace {

// Builds boxes out of table rows and reduces a draw to text or to four numbers, so that a test can
// compare whole outcomes at once.
class BoxTest : public PlayerTest {
protected:
    struct Entry {
        int id, min, max, weight;
    };

    void AddBox(int id, ItemBoxType type, std::initializer_list<Entry> entries) {
        tables.Add("Item", fmt::format("ItemID={} ItemType=7", id));
        // The fixed payment quantity of 4 differs from the entries' own amounts, so a 4 in a
        // result shows that it came from this row.
        tables.Add("ItemBox",
                   fmt::format("ItemID={} BoxType={} PaymentQuantityMin=4 PaymentQuantityMax=4", id, int(type)));
        for (const Entry& entry : entries) {
            tables.Add("ItemBoxReward",
                       fmt::format("ItemID={} RewardItemID={} AmountMin={} AmountMax={} AppearChance={}", id, entry.id,
                                   entry.min, entry.max, entry.weight));
        }
    }

    /// "id x count" for each reward.
    static std::string Describe(const std::vector<BoxReward>& rewards) {
        std::string text;
        for (const BoxReward& reward : rewards) text += fmt::format("{}x{} ", reward.id, reward.count);
        return text;
    }

    static std::string Drawn(int boxId, BoxOpener opener) {
        // Only draws and describes; nothing is granted to the player here.
        return Describe(RandomBoxManager::instance().Draw(boxId, opener).Shown());
    }

    /// Hearts, exp, eggs and monsters, as one opening of the box changes them.
    std::array<int, 4> Gains(int boxId, BoxOpener opener) {
        // Each opening gets a fresh player, who has 5 hearts and one monster. Those are taken off
        // below, so the numbers are pure gains.
        WipeDevice();
        Start();
        RandomBoxManager::instance().Draw(boxId, opener).Grant();
        return {user().mUserData.Heart - 5, user().mUserData.Exp, int(user().mEggInvenList.size()),
                int(user().mMonsterInvenList.size()) - 1};
    }
};

TEST_F(BoxTest, ARandomBoxDrawsByWeightThroughNestedBoxes) {
    // Weights 3 and 1 send three quarters of the draws into box 511, whose three equally likely
    // amounts then take a quarter each. The 50 on the nested box does not multiply its content,
    // and the entry of weight 0 may not turn up at all.
    AddBox(510, ItemBoxType::RandomBox, {{511, 50, 50, 3}, {1, 9, 9, 1}, {2, 1, 1, 0}});
    AddBox(511, ItemBoxType::RandomBox, {{701, 1, 3, 1}});
    Start();
    std::map<std::string, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[Drawn(510, BoxOpener::UseItem)];
    // 1000 of 4000 draws are expected per outcome. The margin of 120 is more than four standard
    // deviations (about 27), so chance rarely breaks the test.
    const auto aQuarter = testing::AllOf(testing::Gt(880), testing::Lt(1120));
    using testing::Pair;
    EXPECT_THAT(draws, ElementsAre(Pair("1x9 ", aQuarter), Pair("701x1 ", aQuarter), Pair("701x2 ", aQuarter),
                                   Pair("701x3 ", aQuarter)));
}

TEST_F(BoxTest, WhatIsShownDependsOnTheBoxAndItsOpener) {
    // A bundle opened as an item shows all its entries, even those of weight 0, and puts the
    // nested box's content, one 2101, in place of 501x6.
    AddBox(510, ItemBoxType::BundleBox, {{1, 9, 9, 0}, {4, 8, 8, 0}, {3, 2, 2, 1}, {501, 6, 6, 0}});
    AddBox(511, ItemBoxType::RandomBox, {{510, 7, 7, 1}});
    AddBox(512, ItemBoxType::RandomBox, {});
    AddBox(513, ItemBoxType::None, {{1, 9, 9, 1}});
    Start();
    EXPECT_EQ(Drawn(510, BoxOpener::UseItem), "1x9 4x8 3x2 2101x1 ");
    // Hatching leaves hearts and exp out of the text, and the gift shows just the one entry that
    // has a weight.
    EXPECT_EQ(Drawn(510, BoxOpener::Hatch), "1x9 2101x1 ");
    EXPECT_EQ(Drawn(510, BoxOpener::Gift), "3x2 ");
    EXPECT_EQ(Drawn(501, BoxOpener::Hatch), "2101x0 ");
    // A bundle inside a random box is shown as the box itself, with its payment quantity of 4 and
    // not the entry's 7.
    EXPECT_EQ(Drawn(511, BoxOpener::Hatch), "510x4 ");
    // An empty random box shows its own id with 0, a box of type None shows nothing, and an id
    // without a table row throws.
    EXPECT_EQ(Drawn(512, BoxOpener::UseItem), "512x0 ");
    EXPECT_EQ(Drawn(513, BoxOpener::UseItem), "");
    EXPECT_THROW(Drawn(999, BoxOpener::Hatch), TableError);
}

TEST_F(BoxTest, EachOpenerGrantsItsOwnKinds) {
    AddBox(510, ItemBoxType::BundleBox, {{3, 2, 2, 1}, {4, 2, 2, 1}, {301, 2, 2, 1}, {2101, 2, 2, 1}});
    AddBox(511, ItemBoxType::RandomBox, {{3, 2, 2, 1}});
    AddBox(512, ItemBoxType::RandomBox, {{301, 2, 2, 1}});
    // The same bundle pays exp and a monster when hatched, but an egg and a monster when used as
    // an item. The amount 2 applies to the exp, yet one egg or monster comes out.
    EXPECT_THAT(Gains(510, BoxOpener::Hatch), ElementsAre(0, 2, 0, 1));
    EXPECT_THAT(Gains(510, BoxOpener::UseItem), ElementsAre(0, 0, 1, 1));
    // A random box does pay hearts to the UseItem opener, which the bundle above did not.
    EXPECT_THAT(Gains(511, BoxOpener::UseItem), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(Gains(512, BoxOpener::Gift), ElementsAre(0, 0, 2, 0));
    EXPECT_THAT(Gains(501, BoxOpener::Gift), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Gains(501, BoxOpener::Hatch), ElementsAre(0, 0, 0, 1));
}

TEST_F(BoxTest, ABoxThatContainsItselfIsAnErrorThatNamesTheRow) {
    // Naming 501 twice is no loop and must not raise the error. The loop closes where 511 leads
    // back to 510, and that is the row the message has to name.
    AddBox(510, ItemBoxType::RandomBox, {{501, 1, 1, 1}, {501, 1, 1, 1}, {511, 1, 1, 1}});
    AddBox(511, ItemBoxType::BundleBox, {{510, 1, 1, 1}});
    Start();
    EXPECT_THAT([] { BoxRewardItem::Build(510); },
                testing::ThrowsMessage<TableError>(HasSubstr("ItemID 511, RewardItemID 510")));
}

// Adds achievements whose table ids count from 1, while the manager's list and the claims count
// positions from 0.
class AchievementTest : public PlayerTest {
protected:
    using Result = AchieveManager::ClaimResult;

    /// Its phases ask for 10, 20 and so on.
    void AddAchievement(const std::string& columns, std::initializer_list<int> rewards) {
        tables.Add("Achievement", fmt::format("AchievementID={} {}", ++mLastId, columns));
        int level = 0;
        for (const int reward : rewards) {
            ++level;
            tables.Add("AchievementPhase",
                       fmt::format("AchievementID={} Index={} ObjectiveValue={} RewardItemID={} RewardAmount=3",
                                   mLastId, level, level * 10, reward));
        }
    }

    static std::vector<int> Order() {
        std::vector<int> positions;
        for (const AchieveMent& record : NS_ConstItem::ConstItem::instance().GetSortAchieveMentList())
            positions.push_back(record.achieveNum);
        return positions;
    }

    static bool Badge() { return NS_ConstItem::ConstItem::instance().CheckAchiveMentList(); }

private:
    int mLastId = 0;
};

TEST_F(AchievementTest, EachClaimPaysOnePhaseAndAMonsterNeedsAFreeSlot) {
    AddAchievement("AchievementType=2 Parameter_1=1", {2, 2101, 4});
    Start().AddGold(9, false);
    AchieveManager& manager = AchieveManager::instance();
    EXPECT_EQ(manager.Claim(0), Result::NotReached);
    // 9 + 91 = 100 gold covers all three phases (10, 20, 30), yet one claim moves on by one phase
    // only.
    user().AddGold(91, false);
    EXPECT_EQ(manager.Claim(0), Result::Claimed);
    EXPECT_EQ(manager.mAchieveMentList[0].objectiveValue, 20);

    // The only slot is taken by the first monster. The refused claim must not use up the phase,
    // since the next one still pays it.
    user().mUserData.MonsterInvenCount = 1;
    EXPECT_EQ(manager.Claim(0), Result::MonsterListFull);
    user().mUserData.MonsterInvenCount = 5;
    // A braced list is evaluated from left to right, so these are the second phase, the third, and
    // then none left.
    EXPECT_THAT((std::array{manager.Claim(0), manager.Claim(0), manager.Claim(0)}),
                ElementsAre(Result::Claimed, Result::Claimed, Result::NotReached));

    // The restart shows that claims are saved. The reward amount is 3, but only one monster was
    // added.
    EXPECT_EQ(Restart().mMonsterInvenList.size(), 2u);
    EXPECT_THAT(Record("UserData"), testing::StartsWith("1/5/100/3/0/3/"));
    EXPECT_TRUE(AchieveManager::instance().mAchieveMentList[0].CheckMaxLevel());
}

TEST_F(AchievementTest, TheDiaryListsRewardsFirstAndDailyOnesRaiseNoBadge) {
    AddAchievement("AchievementType=2 Parameter_1=1", {2});
    AddAchievement("AchievementType=2 Parameter_1=3", {2});
    AddAchievement("AchievementType=30 AchievementResetType=2", {2});
    AddAchievement("AchievementType=29 AchievementResetType=2", {2});
    AddAchievement("AchievementType=10 Parameter_1=2", {2});
    // The stored level 77 is far past the single phase and comes back as 2, one beyond the last,
    // so this achievement is finished and sorts to the end. The other four have no stored level at
    // all.
    Start().mAchieveData.achieveLv = {77};
    user().AddGold(10, false);
    EXPECT_THAT(Order(), ElementsAre(3, 2, 1, 4, 0));
    EXPECT_EQ(AchieveManager::instance().mAchieveMentList[0].achievementLv, 2);

    auto& uses = user().mAchieveData.useItemUseCountData;
    // 1 + 4 + 5 = 10 reaches the objective for CanClaim, but the badge stays off until the entry
    // for Parameter_1=2 holds 10 by itself.
    uses[2] = 1, uses[3] = 4, uses[6] = 5;
    EXPECT_EQ(AchieveManager::instance().CanClaim(4), Result::Claimed);
    EXPECT_FALSE(Badge());
    uses[2] = 10;
    EXPECT_TRUE(Badge());
    EXPECT_THAT(Order(), ElementsAre(3, 4, 2, 1, 0));
}

TEST_F(AchievementTest, EachTypeMeasuresItsOwnCounter) {
    // Group N of the text counts 100 + N; from type 3 on the types follow the groups, but for the points.
    std::string text = "100";
    for (int group = 1; group <= 32; ++group) text += fmt::format("#{}", 100 + group);
    SetRecord("AchieveData", text);
    // Type 28 has to answer 99 + 28 = 127, so this value lets the points go through the same loop
    // as the groups.
    Start().mUserData.AchievementPoint = 127;
    for (int type = 3; type <= 33; ++type) {
        EXPECT_EQ(AchieveManager::instance().GetProgress({.eAchievementType = AchievementType(type)}), 99 + type);
    }
    // A type past the last known one counts as not reached instead of failing.
    EXPECT_FALSE(AchieveManager::instance().CheckAchieveMent({.eAchievementType = AchievementType(34)}));
}

}  // namespace
