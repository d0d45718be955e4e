/*
 * Covers the rules the screens rely on: texts, sprite paths, type strengths, team sums, number
 * formats, and the sorted or filtered lists of what the player owns. The ConstUtil functions and
 * the ConstItem lists work on the User singleton, so most tests put monsters, teams or ranks
 * straight into it after Start and compare the answers. The lists name monsters, eggs and
 * materials by index, and so depend on the order in which a test adds them.
 */
#include "PlayerTest.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"

namespace {

using namespace ConstUtil;
using NS_ConstItem::ConstItem;
using RulesTest = PlayerTest;

TEST_F(RulesTest, TextsFollowTheLanguageAndFallBackToTheKey) {
    tables.Add("Locale", "Key=Half Text_en=English").Set("Abnormal", "", "Name=Name_1");
    tables.Add("Abnormal", "AbnormalID=2 Name=Name_2").Add("AbnormalGroup", "AbnormalGroupID=1 AbnormalID=2");
    Start();
    EXPECT_EQ(GetMonsterName(2101), "Item 2101");
    EXPECT_EQ(GetSkillExplain(1, 7), "Item 1/Item 2");
    EXPECT_EQ(GetEggName(301), "Name_301");
    EXPECT_EQ(GetItemDescription(999), "");
    EXPECT_THROW(GetItemName(999), TableError);
    user().eLanguageType = LanguageType::Korean;
    EXPECT_EQ(GetItemName(1), "아이템 1");
    // The key exists but has no Korean text, which gives an empty string and no miss. An unknown
    // key comes back as itself and is noted.
    EXPECT_EQ(GetLocaleText("Half"), "");
    EXPECT_EQ(GetLocaleText("Nowhere"), "Nowhere");
    // The miss must be taken here, or the check at the end of the test would fail on it.
    EXPECT_THAT(TakeMisses(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(RulesTest, AToolIsDescribedWithItsNumbersAtThePlayersRank) {
    // A {1} left in the expected text means that this type supplies one value only. With a first
    // parameter of 0, types 2 and 3 show the second as it stands (0.2 and 0.25); otherwise the
    // rank changes it. Type 7 has no description.
    const struct {
        int type;
        float p1, p2;
        std::string expected;
    } cases[] = {
        {1, 2, 1.5, "13|{1}"},  {2, 10, 0.2, "7.5|0.26"}, {2, 0, 0.2, "7.5|0.2"},
        {3, 8, 0.25, "34|7.5"}, {3, 0, 0.25, "0.25|7.5"}, {4, 2, 11, "27|{1}"},
        {5, 1, 1, "7.5|{1}"},   {6, 1, 1, "7.5|{1}"},     {7, 1, 1, ""},
    };
    tables.Add("Locale", "Key=Tool Text_en={0}|{1}");
    int id = 600;
    for (const auto& [type, p1, p2, expected] : cases) {
        tables.Add("UseItem", fmt::format("ItemID={} UseItemType={} ParameterValue_1={} ParameterValue_2={} "
                                          "ParameterValue_3=7.5 Description=Tool",
                                          ++id, type, p1, p2));
    }
    // The rank goes into the numbers, so it is fixed before the texts are read.
    Start().mUserData.Rank = 3;
    id = 600;
    for (const auto& tool : cases) EXPECT_EQ(GetUseItemDescription(++id), tool.expected);
}

TEST_F(RulesTest, SpritesLieInTheFolderOfTheirKind) {
    tables.Add("Goods", "GoodsID=1 ItemID=421 IconSprite=lamp")
        .Add("Goods", "GoodsID=2 ItemID=814 IconSprite=gear")
        .Add("Goods", "GoodsID=3 ItemID=301 IconSprite=egg");
    tables.Set("Monster", "ItemID=9101", "MonsterType=103");
    Start();
    // Item 421 has no icon path of its own, but as goods it gets the sprite named in its Goods
    // row. For the egg it is the other way round.
    EXPECT_THAT((std::array{GetItemSprite(4), GetItemSprite(301), GetItemSprite(1101), GetItemSprite(501),
                            GetItemSprite(814), GetItemSprite(421)}),
                ElementsAre("Sprite/UI/EtcIcon/icon_4", "Sprite/UI/EggIcon/icon_301", "Sprite/UI/MonsterIcon/icon_1101",
                            "Sprite/UI/UseItemIcon/icon_501", "Sprite/UI/MaterialIcon/icon_814", ""));
    EXPECT_THAT((std::array{GetShopItemSpriteName(1), GetShopItemSpriteName(2), GetShopItemSpriteName(3)}),
                ElementsAre("Sprite/UI/UseItemIcon/lamp", "Sprite/UI/MaterialIcon/gear", ""));
    EXPECT_EQ(GetMapRoadSprite(RegionType::Ice, true), "Bg/Game/Ice/Night_Ice_Road");
    EXPECT_EQ(GetEggLineSprite(301), "Sprite/Egg/Egg_301_line");
    EXPECT_EQ(GetMonsterSprite(999), "");
    // Monster type 103 leads to block 3.
    EXPECT_EQ(GetBlockSpriteName(9101, false), "Block_3");
    // Species 11 with value 2 is monster 1103; there is no row for value 3, so that throws.
    EXPECT_EQ(GetMonsterId(11, 2), 1103);
    EXPECT_THROW(GetMonsterId(11, 3), TableError);
}

TEST(TypeWheel, EachRegionBeatsOneAndLosesToOne) {
    // A row for each attacker from Grassland to Angle.
    const std::string expected[] = {"=.+..-.", ".=-+...", "-+=....", ".-.=+..", "...-=+.", "+...-=.", "......."};
    for (int hero = 1; hero <= 7; ++hero) {
        std::string row;
        // The result is used as an index into these four characters, so the test also depends on
        // the order of that enum's values.
        for (int enemy = 1; enemy <= 7; ++enemy)
            row += ".-+="[int(GetStrongType(MonsterType(hero), MonsterType(enemy)))];
        EXPECT_EQ(row, expected[hero - 1]);
    }
}

TEST_F(RulesTest, TheAttackRollGivesTouchItsExtraChance) {
    Start();
    using enum DamageType;
    int roll = 0;
    for (const DamageType expected : {Touch, Slide, Slide, Shake, Touch}) {
        // Weights 1, 2 and 1 plus one extra for touch make five equal parts. The forced values
        // 0.1, 0.3, 0.5, 0.7 and 0.9 hit the middle of each, and the last part is the extra touch.
        world->random().Force({(roll++ + 0.5) / 5});
        EXPECT_EQ(GetAttackType(1, 2, 1), expected) << roll;
    }
}

TEST_F(RulesTest, TeamSumsDivideByFiveAndRaiseTheBestPowers) {
    Start().mMonsterInvenList = {{.Hp = 30, .TouchPower = 12, .SwipePower = 4, .CriChance = 0.05f},
                                 {.Hp = 45, .TouchPower = 30, .ShakePower = 2, .CriChance = 0.05f}};
    const AchieveData& best = user().mAchieveData;
    // Only monster 0 is in the first team: 12 / 5 gives 2, and 4 / 5 would give 0 but is raised to
    // 1. A team without monsters keeps 0.
    EXPECT_THAT((std::array{GetUserTouchPower(), GetUserSwipePower(), GetUserShakePower(), GetTeamTouchPowerValue(1),
                            GetTeamTouchPowerValue(3)}),
                ElementsAre(2, 1, 1, 0, 0));
    EXPECT_THAT(
        (std::array<int, 3>{best.manualAttack_TouchData, best.manualAttack_SlideData, best.manualAttack_ShakeData}),
        ElementsAre(2, 1, 0));
    EXPECT_EQ(GetTeamCriticalValue(0), 0.99);

    // The arguments are a monster and the slot it would take. Hit points are not divided by five,
    // so 45 for 30 is +15, and no difference gives an empty text.
    EXPECT_EQ(GetTeamHpGapValue(1, 0), "[3CC008] +15");
    EXPECT_EQ(GetTeamHpGapValue(0, 0), "");
    // Filling the empty slot 4 makes (12 + 30) / 5 = 8 against 2.
    EXPECT_EQ(GetTeamTouchPowerGapValue(1, 4), "[3CC008] +6");
    // Taking the monster out drops the power from 2 to the minimum of 1, hence -1 and not -2.
    EXPECT_EQ(GetTeamTouchPowerGapValue(-1, 0), "[FF0000] -1");
    EXPECT_EQ(GetTeamCriticalGapValue(1, 1), "[3CC008] +1");
    EXPECT_EQ(GetTeamCriticalGapValue(-1, 0), "");
    EXPECT_EQ(best.manualAttack_TouchData, 2) << "a change that is only looked at sets no record";

    // A monster may stand in several slots and counts each time: 3 x 30 + 2 x 45 = 180 hit points,
    // and shake power 4 / 5 is raised to 1.
    user().mTeamList[1].equipList = {0, 1, 0, 1, 0};
    EXPECT_EQ(GetTeamCriticalValue(1), 5);
    EXPECT_EQ(GetTeamShakePowerValue(1), 1);
    EXPECT_EQ(GetTeamHpValue(1), 180);
}

TEST_F(RulesTest, NumbersAndTimersAreWrittenAsTheScreensShowThem) {
    // The minus sign is not a digit, so no comma may follow it.
    EXPECT_THAT((std::array{GetThousandCommaText(0), GetThousandCommaText(999), GetThousandCommaText(1234567),
                            GetThousandCommaText(-123456)}),
                ElementsAre("0", "999", "1,234,567", "-123,456"));
    // Minutes run on past 59 instead of turning into hours.
    EXPECT_THAT((std::array{ConvertEggTimerText(65), ConvertEggTimerText(600), ConvertEggTimerText(6000)}),
                ElementsAre("01:05", "10:00", "100:00"));
    // A step is the gap divided by the last argument, cut to a whole number but at least 1: 7 / 2
    // gives 3, and 1000 moves down by 150. Near 20 million floats lie two apart, so a step of 1
    // could not be held and the count must still arrive.
    EXPECT_THAT((std::array{GetRollingCount(0, 7, 2), GetRollingCount(6, 7, 2), GetRollingCount(1000, 700, 2),
                            GetRollingCount(7, 7, 2), GetRollingCount(20000000, 20000002.0f, 5)}),
                ElementsAre(3, 7, 850, 7, 20000002));
    // A value that itself looks like a placeholder is not filled in again, and braces without a
    // valid number stay as text.
    EXPECT_EQ(FormatText("{1}{0} {x} {", {"{1}", 12.5f}), "12.5{1} {x} {");
    EXPECT_EQ(HexToColor("0x93A747"), engine::Color::Hex(0x93A747));
    EXPECT_EQ(HexToColor("#93A74700"), engine::Color::Hex(0x93A747).WithAlpha(0));

    Start();
    // Five hearts are full and more are shown as a surplus. Below that the timer shows, and a
    // negative time is written as zero.
    for (const auto& [hearts, text] : {std::pair(5, "Full"), {8, "+3"}, {4, "00:00"}}) {
        user().mUserData.Heart = hearts;
        EXPECT_EQ(ConverLastTimeText(-139), text);
    }
}

TEST_F(RulesTest, MonstersInAnyTeamOrOutWalkingAreNoCandidates) {
    Start();
    for (const int id : {1102, 1103, 2101, 1101, 1101}) user().AddMonster(id);
    // Monster 4 is in the third team, 5 is walking and 0 is in the first team, which leaves 1, 2
    // and 3 for sale.
    user().mTeamList[2].equipList[4] = 4;
    user().mWalkInvenList = {{5}};
    user().mMonsterInvenList[2].Lv = 30;
    EXPECT_THAT(GetSellMonsterList(), ElementsAre(1, 2, 3));

    ConstItem& lists = ConstItem::instance();
    // Monster 2 is the one being raised, so it is no material for itself. Transcendence further
    // narrows the choice to its own species, which 1102 shares and 2101 does not.
    EXPECT_THAT(lists.GetMaterialMonsterList(0, ConstItem::kLevelUpMaterials, -1, 2), ElementsAre(3, 1));
    EXPECT_THAT(lists.GetMaterialMonsterList(1, ConstItem::kTranscendenceMaterials, 1, 2), ElementsAre(1));
    // Targets for a level-up item may be in teams or out walking; only monster 2, at level 30, is
    // missing.
    EXPECT_THAT(lists.GetMaterialMonsterList(1, ConstItem::kItemLevelUpTargets, 1, 2), ElementsAre(0, 1, 3, 4, 5));
    EXPECT_THAT(lists.GetMaterialMonsterList(1, 2, 1, 2), IsEmpty());
}

TEST_F(RulesTest, ReversingAMonsterOrderLeavesItsTieBreakAlone) {
    // The values are full of ties on purpose. Monsters 0 and 1 share evolution 1 and stand as 1, 0
    // in both directions, while 3 and 2 change ends. Power is the sum of the three attacks (5 + 5
    // beats 9), and hit points are compared by MaxHp, not Hp.
    Start().mMonsterInvenList = {
        {.Id = 30, .Lv = 5, .SkillLv = 1, .MaxHp = 20, .Hp = 1, .TouchPower = 9, .evolution = 1},
        {.Id = 10, .Lv = 5, .SkillLv = 2, .MaxHp = 20, .Hp = 20, .SwipePower = 3, .evolution = 1},
        {.Id = 40, .Lv = 9, .SkillLv = 1, .MaxHp = 10, .Hp = 9, .SwipePower = 5, .ShakePower = 5},
        {.Id = 20, .Lv = 5, .SkillLv = 3, .MaxHp = 30, .Hp = 5, .ShakePower = 1, .evolution = 2},
    };
    const std::vector<int> expected[][2] = {
        {{1, 3, 0, 2}, {2, 0, 3, 1}},  // id
        {{0, 1, 2, 3}, {3, 2, 1, 0}},  // as gained
        {{3, 1, 0, 2}, {2, 1, 0, 3}},  // evolution
        {{2, 3, 0, 1}, {0, 1, 3, 2}},  // level
        {{3, 1, 2, 0}, {2, 0, 1, 3}},  // skill level
        {{2, 0, 1, 3}, {3, 1, 0, 2}},  // power
        {{3, 1, 0, 2}, {2, 1, 0, 3}},  // hit points
        {{0, 1, 2, 3}, {0, 1, 2, 3}},  // no such order
    };
    ConstItem& lists = ConstItem::instance();
    for (int order = 0; order < std::ssize(expected); ++order) {
        EXPECT_EQ(lists.GetSortMonsterInvenList(order, 1), expected[order][0]) << order;
        EXPECT_EQ(lists.GetSortMonsterInvenList(order, -1), expected[order][1]) << order;
    }
    // Sorting returns indexes and leaves the inventory itself in place.
    EXPECT_EQ(user().mMonsterInvenList[3].InvenNum, 3);

    user().mMonsterBookData.mMonsterBookList = user().mMonsterInvenList;
    int bookOrder = 0;
    // The book numbers its orders differently: its orders 0 to 4 match these inventory orders,
    // with id standing in for the order of gaining.
    for (const int order : {0, 0, 2, 5, 6})
        EXPECT_EQ(lists.GetSortMonsterBookList(bookOrder++, -1), expected[order][1]);
}

TEST_F(RulesTest, EggsMaterialsAndUsableItemsAreListed) {
    Start().mEggInvenList = {
        {.Hp = 5, .Star = 0, .Region = 2}, {.Hp = 9, .Star = 2, .Region = 3}, {.Hp = 7, .Star = 1, .Region = 1}};
    user().mMaterialInvenList = {{.Count = 5}, {.Count = 9}, {.Count = 1}};
    for (const int id : {402, 403, 501}) user().AddUseItem(id, 1);

    ConstItem& lists = ConstItem::instance();
    EXPECT_THAT(lists.GetSortEggInvenList(0, -1), ElementsAre(2, 1, 0));
    // Order 1 puts the lowest region first, order 2 the most stars and order 3 the fewest hit
    // points; materials start with the largest count.
    EXPECT_THAT(lists.GetSortEggInvenList(1, 1), ElementsAre(2, 0, 1));
    EXPECT_THAT(lists.GetSortEggInvenList(2, 1), ElementsAre(1, 2, 0));
    EXPECT_THAT(lists.GetSortEggInvenList(3, 1), ElementsAre(0, 2, 1));
    EXPECT_THAT(lists.GetMaterialItemList(1, 1), ElementsAre(1, 0, 2));
    // The result points into the player's own list. 401 is left out with a count of 0, and 403
    // even though one is held.
    EXPECT_THAT(lists.GetUseItemInvenList(), ElementsAre(&user().mUseItemInvenList[1], &user().mUseItemInvenList[3]));
}

TEST_F(RulesTest, TheAutomaticTeamTakesTheFiveStrongestThatAreFree) {
    // Only five can go in, so monster 2 with power 1 must stay out. Four monsters share power 5
    // and differ in hit points, critical chance and level, and have to come out as 6, 5, 4, 3.
    Start().mMonsterInvenList = {
        {.TouchPower = 99},
        {.TouchPower = 98},
        {.TouchPower = 1},
        {.Lv = 9, .TouchPower = 5},
        {.Lv = 2, .TouchPower = 5},
        {.Lv = 9, .TouchPower = 5, .CriChance = 0.1f},
        {.MaxHp = 1, .ShakePower = 5},
        {.SwipePower = 6},
    };
    // Walking keeps monster 1 out despite its power of 98, whereas a place in the second team does
    // not keep 7 out.
    user().mWalkInvenList = {{1}};
    user().mTeamList[1].equipList[0] = 7;
    EXPECT_THAT(ConstItem::instance().GetAutoTeamInven(), ElementsAre(7, 6, 5, 4, 3));
}

}  // namespace
