/*
 * Checks the arithmetic of growth on plain monster and stack data, without opening a screen. The
 * fixture writes small tables over the assets, starts a world on a virtual device and initialises
 * the user. The tests then call the rules directly and compare levels, stats and stacks with
 * figures worked out by hand.
 */
#include "collection/growth/GrowthRules.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"
#include "player/User.h"
#include "support/FixtureTables.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Level L of every monster needs 10 L exp.
class GrowthRules : public testing::Test {
protected:
    GrowthRules() {
        FixtureTables tables = FixtureTables::SmallGame();
        tables.Set("DesignerConfig", "Name=Row14", "Value=0.5")
            .Set("DesignerConfig", "Name=Row15", "Value=0.25")
            .Set("DesignerConfig", "Name=Row16", "Value=0.125")
            .Set("Monster", "ItemID=9101", "MonsterType=3");
        // The tables must be in the folder before the world starts and the user is initialised, or
        // these would not find the changed rows.
        tables.WriteTo(assets.path());
        world.emplace(device.device());
        User::instance().Init();
    }

    static Monster_InvenData Make(int id, int level = 1) { return Monster_InvenData::Create(id, level, 1); }

    // Declared before the device, whose initialiser uses this folder's path. The world is optional
    // so that it can wait until the tables are written.
    platform::TemporaryFolder assets;
    platform::VirtualDevice device{{.assetOverrides = {assets.path()}}};
    std::optional<engine::World> world;
};

TEST_F(GrowthRules, SupplyFollowsTheTypeWheelAndTheDecorations) {
    constexpr int kGrassland = 1101, kJungle = 9101, kBeach = 2101, kDevil = 8101;
    // The bonuses add up before they are applied to 100 exp, with 0.1 from the decorations: the
    // same type gives 1 + 0.5 + 0.1, so 160; the two wheel cases give 135 and 122.5, which is cut
    // to 122; unrelated types give 110.
    const struct {
        int target, material, exp;
    } cases[] = {{kGrassland, kGrassland, 160}, {kDevil, kDevil, 160},     {kGrassland, kJungle, 135},
                 {kJungle, kGrassland, 122},    {kGrassland, kBeach, 110}, {kGrassland, kDevil, 110}};
    for (const auto& [target, materialId, exp] : cases) {
        Monster_InvenData material = Make(materialId);
        material.MonsterSupplyExp = 100;
        EXPECT_EQ(SuppliedExp(Make(target), material, 0.1f), exp) << target << " eats " << materialId;
    }
}

TEST_F(GrowthRules, ExpCarriesOverEveryLevelButTheLast) {
    // From level 1, 65 exp pays 10 + 20 + 30 and leaves 5 at level 4. Exactly 10 is enough for
    // level 2. At level 30, the last for this monster, what is left over is dropped.
    const struct {
        int level, exp, newLevel, left;
    } cases[] = {{1, 9, 1, 9}, {1, 10, 2, 0}, {1, 65, 4, 5}, {29, 100000, 30, 0}};
    for (const auto& [level, exp, newLevel, left] : cases) {
        Monster_InvenData monster = Make(1101, level);
        const auto steps = FeedExp(monster, exp);
        EXPECT_EQ(std::pair(monster.Lv, monster.Exp), std::pair(newLevel, left)) << exp;
        // There is one step more than levels gained, so even exp that gains no level yields one.
        EXPECT_EQ(std::ssize(steps), 1 + newLevel - level);
        EXPECT_EQ(monster.MaxHp, Make(1101, newLevel).MaxHp);
    }
}

TEST_F(GrowthRules, AnEvolvedMonsterKeepsItsStatsAtLevelOne) {
    const Monster_InvenData before = Make(1101, 30);
    Monster_InvenData monster = before;
    Evolve(monster);
    EXPECT_EQ(std::tuple(monster.Id, monster.Lv, monster.evolution), std::tuple(1102, 1, 1));
    EXPECT_EQ(monster.MonsterNeedExp, 10);
    // The stats stay those of level 30, although the level and the exp needed start again from the
    // bottom.
    EXPECT_EQ(std::pair(monster.MaxHp, monster.TouchPower), std::pair(before.MaxHp, before.TouchPower));
}

TEST_F(GrowthRules, EachTranscendenceStepRaisesTheStatThatIsDrawn) {
    Monster_InvenData monster;
    // One draw of 0, two of 0.3, three of 0.6 and four of 1 give each stat a different total, so a
    // mix-up would show. A draw of exactly 1 must still fall to the last stat.
    world->random().Force({0, 0.3, 0.3, 0.6, 0.6, 0.6, 1, 1, 1, 1});
    for (int step = 0; step < 10; ++step) Transcend(monster, world->random());
    EXPECT_EQ(std::tuple(monster.MaxHp, monster.TouchPower, monster.SwipePower, monster.ShakePower),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(monster.TranscendenceLv, 10);
}

TEST_F(GrowthRules, ARecipeEmptiesTheSmallestStacksFirstAndAsManyAsItNeeds) {
    std::vector<Material_InvenData> stacks{{0, 701, 999}, {1, 701, 5}, {2, 702, 1}, {3, 701, 999}};
    // The stack of 5 is used up and the other 7 come from the first stack of 999, leaving 992; of
    // equal stacks the earlier goes first. The remaining stacks are numbered anew from 0.
    TakeFromStacks(stacks, 701, 12);
    EXPECT_THAT(stacks, ElementsAre(FieldsAre(0, 701, 992), FieldsAre(1, 702, 1), FieldsAre(2, 701, 999)));

    stacks.push_back({3, 701, 4});
    // Takes 4, then 992, then the last 4 from the stack of 999, which leaves 995.
    TakeFromStacks(stacks, 701, 1000);
    EXPECT_THAT(stacks, ElementsAre(FieldsAre(0, 702, 1), FieldsAre(1, 701, 995)));
}

TEST_F(GrowthRules, ARecipeCountsEveryStackButOnlyMonstersThatAreFree) {
    User& user = User::instance();
    user.mMaterialInvenList = {{0, 701, 999}, {1, 702, 3}, {2, 701, 5}};
    // Of the five monsters 1101, index 2 is in a team, 3 is on a walk, and 0 is the one the recipe
    // is for. That leaves 1 and 4, listed with the lower level first.
    user.mMonsterInvenList = {Make(1101), Make(1101, 9), Make(1101), Make(1101), Make(1101, 4), Make(1102)};
    user.mTeamList = {};
    user.mTeamList[2].equipList[4] = 2;
    user.mWalkInvenList = {{3, RegionType::House}};

    EXPECT_EQ(OwnedForRecipe(701, 0), 1004);
    EXPECT_EQ(OwnedForRecipe(1101, 0), 2);
    EXPECT_THAT(RecipeMonsters(1101, 0), ElementsAre(4, 1));
}

}  // namespace
