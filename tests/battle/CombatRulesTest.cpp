/*
 * Checks the rules of battle as plain calculations: damage, attack delay, buffs, the rolls for a
 * step, and what auto-attack picks and uses up. Only the damage test needs tables, which it writes
 * itself; the others hand their values straight to the function. Many of the numbers are chosen to
 * sit on a border or to show where a fraction is cut off.
 */
#include <cmath>

#include "battle/combat/BattleCalculator.h"
#include "battle/input/AutoAttackButton.h"
#include "battle/run/StepRolls.h"
#include "data/GExcelTableManager.h"
#include "player/records/InvenEntries.h"
#include "support/FixtureTables.h"
#include "support/Stage.h"

using namespace BattleCalculator;
using enum AbnormalType;

namespace {

// The outer braces make the Buff and the inner ones the effect it holds; fields not named keep
// their defaults.
Buff Entry(AbnormalType type, AbnormalCategory category, float value) {
    return {{.eAbnormalType = type, .eAbnormalCategory = category, .value = value}};
}

using DamageFormula = Stage;

TEST_F(DamageFormula, WeighsDefenceTypeCriticalsAndReductions) {
    FixtureTables::SmallGame()
        .Set("DesignerConfig", "Name=Row39", "Value=1.5")
        .Set("DesignerConfig", "Name=Row40", "Value=0.5")
        .WriteTo(assets.path());
    // Attack 100 against defence 20 gives 105. The two settings turn that into 157 for Strong
    // (times 1.5) and 52 for Week (times 0.5), with fractions cut off. The rate comes off before
    // the flat part: 105 * 0.9 - 5 = 89.5 gives 89, where the other order would give 90. A flat
    // reduction of 500 still leaves 1, but a weak hit of 1 against 900 comes to 0.
    const struct {
        StrongType relation;
        int attack, defence;
        float flat, rate;
        bool critical;
        int damage;
    } cases[] = {
        {StrongType::None, 100, 20, 0, 0, false, 105},   {StrongType::Same, 10, 0, 0, 0, false, 12},
        {StrongType::None, 50, 50, 0, 0, false, 31},     {StrongType::Strong, 100, 20, 0, 0, false, 157},
        {StrongType::Week, 100, 20, 0, 0, false, 52},    {StrongType::None, 100, 20, 5, 0.1f, false, 89},
        {StrongType::Week, 100, 20, 5, 0.1f, true, 155}, {StrongType::None, 100, 20, 500, 0, false, 1},
        {StrongType::Week, 1, 900, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRealDamage(c.relation, c.attack, c.defence, c.flat, c.rate, 0.5f, c.critical), c.damage);
    }
}

TEST(AttackDelay, IsCutToHundredthsAndEndlessWithoutSpeed) {
    // 1 / 1.3 is 0.769 and 1 / 0.7 is 1.428; both are cut, not rounded. Without a positive speed
    // the delay is infinite, so the next attack never falls due.
    EXPECT_DOUBLE_EQ(GetAttackDelay(1.3f), 0.76);
    EXPECT_DOUBLE_EQ(GetAttackDelay(0.7f), 1.42);
    EXPECT_TRUE(std::isinf(GetAttackDelay(0)));
    EXPECT_TRUE(std::isinf(GetAttackDelay(-2)));
}

TEST(Buffs, ChangeOnlyTheStatsOfTheirKind) {
    constexpr auto kUp = AbnormalCategory::Buff;
    constexpr auto kDown = AbnormalCategory::DeBuff;
    const std::vector<Buff> buffs{
        Entry(AbnormalType_Attack_Slide, kUp, 5.9f),
        Entry(AbnormalType_Attack_Slide, kUp, 5.9f),
        Entry(AbnormalType_Attack_Touch, kUp, 100),
        Entry(AbnormalType_Critical, kDown, 0.5f),
        Entry(AbnormalType_CriticalDamage, kUp, 1),
        Entry(AbnormalType_Absorb, kUp, 3),
        Entry(AbnormalType_Absorb, kDown, 0.25f),
        Entry(AbnormalType_Defense_Slide, kDown, 7),
        Entry(AbnormalType_Defense_Shake, kDown, 100),
        Entry(AbnormalType_Dodge, kUp, 2),
        Entry(AbnormalType_Dodge, kDown, -0.5f),
        Entry(AbnormalType_DamageReduction, kUp, 3.9f),
        Entry(AbnormalType_DamageReduction_Percent, kDown, -0.25f),
    };
    // Each attack buff is cut to a whole number by itself: 5.9 twice adds 5 + 5, not 11. The Touch
    // buff of 100 does not count for Slide. Absorb gains 3, loses 0.25 and ends at 0.75, which
    // fits a gain held to 1 before the loss comes off.
    EXPECT_THAT(WithBuffs(Offence{10, 0.25f, 0.5f, 0}, DamageType::Slide, buffs),
                testing::FieldsAre(20, -0.25f, 1.5f, 0.75f));
    // Defence drops by the 7 for Slide, not by the 100 for Shake. A debuff lowers its stat
    // whatever its sign, so -0.25 leaves -0.25 here, just as 0.25 would. The flat reduction of 3.9
    // counts as 3.
    EXPECT_THAT(WithBuffs(Guard{10, 0, 1, 0}, DamageType::Slide, buffs), testing::FieldsAre(3, 0.5f, 4, -0.25f));
    // 10 - 100 stops at 0 instead of going negative.
    EXPECT_EQ(WithBuffs(Guard{10}, DamageType::Shake, buffs).defence, 0);
}

TEST(StepRolls, ARollOnABorderFallsIntoTheNextKind) {
    TData_Map row;
    row.QuimboChance = 10;
    row.MonsterChance = 40;
    row.ItemChance = 20;
    row.GoldChance = 20;
    // The chances are laid end to end: 0 to 9 is Egg, 10 to 49 Monster, 50 to 69 GiftBox and 70 to
    // 89 None. They add up to 90, so a roll of 90 lies past them all.
    const std::pair<int, ExploreType> cases[] = {{9, ExploreType::Egg},      {10, ExploreType::Monster},
                                                 {50, ExploreType::GiftBox}, {70, ExploreType::None},
                                                 {89, ExploreType::None},    {90, ExploreType::Monster}};
    for (const auto& [roll, kind] : cases) EXPECT_EQ(PickStepKind(row, roll, ExploreType::Monster), kind) << roll;

    // The chances 50, 20, 10 and 10 put the borders at 50, 70, 80 and 90. The last one is
    // different: 90 still gives 4 eggs, and 91 falls back to 1.
    const std::pair<int, int> clutches[] = {{49, 1}, {50, 2}, {70, 3}, {80, 4}, {90, 4}, {91, 1}};
    for (const auto& [roll, eggs] : clutches) EXPECT_EQ(PickEggCount({50, 20, 10, 10}, roll), eggs) << roll;
}

TEST(StepRolls, AutoAttackHitsTheBestDefenceAndTiesGoToTheLaterKind) {
    const auto best = [](int touch, int slide, int shake) {
        TData_Monster row;
        row.Def_1 = touch;
        row.Def_2 = slide;
        row.Def_3 = shake;
        return BestDefendedKind(row);
    };
    EXPECT_EQ(best(6, 5, 5), DamageType::Touch);
    EXPECT_EQ(best(5, 5, 4), DamageType::Slide);
    EXPECT_EQ(best(5, 4, 5), DamageType::Shake);
}

TEST(AutoAttackItems, ComeOutOfTheSmallestStack) {
    // The fields are position, item id and count.
    std::vector<Material_InvenData> materials{{0, 814, 999}, {1, 814, 2}, {2, 801, 1}};
    TakeAutoAttackItems(materials, 1);
    EXPECT_EQ(materials[1].Count, 1);
    TakeAutoAttackItems(materials, 2);
    // The first call left 1 in the smaller stack. Taking 2 uses that one up and gets the other
    // from the big stack, so 999 becomes 998. The emptied stack is removed, and the one behind it
    // moves from position 2 to 1.
    EXPECT_THAT(materials, testing::ElementsAre(testing::FieldsAre(0, 814, 998), testing::FieldsAre(1, 801, 1)));
}

}  // namespace
