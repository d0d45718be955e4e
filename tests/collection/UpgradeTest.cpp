/*
 * Checks the four growth rooms: level-up, evolution, skill and transcendence. The shared fixture
 * opens a room with exactly the monsters, materials and gold it takes, so that one unit less must
 * be refused and a success must leave nothing over. The parameterised tests run the same two rules
 * over the four kinds, and the others look at one room or at UpgradeManager directly. Feeding
 * removes monsters from the inventory, so positions are checked again after it.
 */
#include "collection/CollectionScreens.h"
#include "collection/growth/UpgradeManager.h"
#include "data/GExcelTableManager.h"
#include "playtest/Town.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UpgradeTest : public CollectionScreens {
protected:
    static UpgradeManager& upgrade() { return UpgradeManager::instance(); }
    static int& gold() { return user().mUserData.Gold; }

    /// Leaves the player with just what a recipe takes.
    static void StockRecipe(int recipeId) {
        // Earlier materials would hide a recipe that takes too little or the wrong kind.
        user().mMaterialInvenList.clear();
        for (const auto* row : Tables().mCraftMaterialTable.RequireList(recipeId)) {
            user().AddMaterial(row->RequireItemID, row->Amount);
        }
        gold() = Tables().mCraftRecipeTable.Require(recipeId).Cost;
    }

    /// Opens a room on the first of three monsters, with all that it takes and not a coin more.
    void Prepare(UpgradeType type) {
        // Transcendence starts from the last form, two ids above the first. Apart from level-up,
        // the rooms need a monster at its highest level.
        const bool last = type == UpgradeType::Transcendence;
        OwnMonsters(3, last ? kSprout + 2 : kSprout, type == UpgradeType::LevelUp ? 1 : MaxLevel::MonsterMaxLevel);
        // Stocking comes before the room opens, so the room finds the materials when it builds its
        // boxes.
        if (type == UpgradeType::Evolution) StockRecipe(monsters()[0].evolutionRecipeId);
        if (type == UpgradeType::Skill) StockRecipe(monsters()[0].skillUpgradeRecipeId);
        switch (type) {
            case UpgradeType::LevelUp:
                hub().ShowLevelUpRoomPopup(0);
                break;
            case UpgradeType::Evolution:
                hub().ShowEvolutionRoomPopup(0);
                break;
            case UpgradeType::Skill:
                hub().ShowSkillUpRoomPopup(0);
                break;
            case UpgradeType::Transcendence:
                hub().ShowTranscendenceRoomPopup(0);
                break;
        }
        Settle();
        // The two cells are the two other monsters, so a success leaves the target alone in the
        // inventory.
        if (FeedsOnMonsters(type)) TapCells({0, 1});
        // Has to come last, since the cost of a feeding room depends on the picks. It replaces the
        // gold that StockRecipe set.
        gold() = upgrade().mUpgradeCost;
    }

    // Looks at entry 0, where the target stays because the monsters fed to it stand behind it.
    static bool HasGrown(UpgradeType type) {
        const Monster_InvenData& target = monsters()[0];
        switch (type) {
            case UpgradeType::LevelUp:
                return target.Lv > 1;
            case UpgradeType::Evolution:
                // An evolved monster must also have been entered in the book.
                return target.Id == kSprout + 1 && user().mMonsterBookData.Has(target.Id);
            case UpgradeType::Skill:
                return target.SkillLv == 2;
            default:
                // Two monsters were fed, and each adds the target's value once.
                return target.TranscendenceLv == 2 * target.TranscenedenceValue;
        }
    }
};

class EveryUpgrade : public UpgradeTest, public testing::WithParamInterface<UpgradeType> {};

TEST_P(EveryUpgrade, IsSavedWholeThoughTheGameEndsWhileItPlays) {
    Prepare(GetParam());
    TapYes();
    game.Away(1);
    // Makes sure that the kill falls inside the animation. Without it the test could pass on an
    // upgrade that had already finished.
    ASSERT_TRUE(upgrade().bIsUpgrade);
    game.Kill();

    playtest::StartInTown(game);
    EXPECT_TRUE(HasGrown(GetParam()));
    EXPECT_EQ(gold(), 0);
    EXPECT_THAT(monsters(), SizeIs(FeedsOnMonsters(GetParam()) ? 1 : 3));
    EXPECT_THAT(user().mMaterialInvenList, IsEmpty());
}

TEST_P(EveryUpgrade, IsRefusedOneCoinShort) {
    Prepare(GetParam());
    // Takes one coin away and remembers the rest: a refusal must leave gold, monsters and target
    // as they were.
    const int held = --gold();
    TapYes();
    ExpectMessage("UI_Inventory_Growup_Tip_05");
    EXPECT_FALSE(HasGrown(GetParam()));
    EXPECT_EQ(gold(), held);
    EXPECT_THAT(monsters(), SizeIs(3));
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, EveryUpgrade,
                         testing::Values(UpgradeType::LevelUp, UpgradeType::Evolution, UpgradeType::Skill,
                                         UpgradeType::Transcendence));

TEST_F(UpgradeTest, TheRoomReplaysALevelUpOnItsTargetWhereverThatHasMoved) {
    OwnMonsters(10);
    // The target is one level below 30, so a single step completes it. Monster 7 is already at 30
    // and serves as food.
    monsters()[5] = Monster_InvenData::Create(kSprout, 29, 1);
    monsters()[7] = Monster_InvenData::Create(kSprout, 30, 1);
    team() = {9, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    user().mWalkInvenList = {{6, RegionType::House}};
    gold() = 100000;
    hub().ShowLevelUpRoomPopup(5);
    Settle();
    // No food has been picked yet, so the room must ask for some.
    TapYes();
    ExpectMessage("UI_Inventory_Growup_Tip_03");

    for (const int pick : {3, 1, 7}) upgrade().AddMaterialMonster(pick);
    // Leaves 3 and 7 as the food, so monster 1 must neither vanish nor be charged for.
    upgrade().RemoveMaterialMonster(1);
    // Worked out before the confirmation, because these two monsters are gone afterwards.
    const int change = gold() - monsters()[3].LevelUpCost - monsters()[7].LevelUpCost;
    TapYes();
    TapYes();
    game.Wait(2.5);
    // The level has already risen in the data, but the replay still shows the old one and changes
    // it during the next second.
    EXPECT_EQ(Text("NameTag/LevelLabel"), "Lv.29");
    game.Wait(1);
    EXPECT_EQ(Text("NameTag/LevelLabel"), "Lv.30");
    game.Until("UpgradeResultPopup", 2);
    Settle();

    EXPECT_EQ(gold(), change);
    // Removing 3 and 7 moves the target from 5 to 4, the team member from 9 to 7 and the walker
    // from 6 to 5.
    EXPECT_EQ(std::tuple(upgrade().mCurrentMonster, team()[0], user().mWalkInvenList[0].invenId), std::tuple(4, 7, 5));
    EXPECT_EQ(Text("TitleBack/LevelLabel"), "Lv.30");
    EXPECT_EQ(user().mAchieveData.monsterLevelAchieveData, 1);
}

TEST_F(UpgradeTest, ARecipeRoomShowsItsNeedsAndRefusesAShortage) {
    Prepare(UpgradeType::Evolution);
    const int owned = --user().mMaterialInvenList[0].Count;
    // The room is opened again so that its boxes show the reduced stock.
    hub().ShowEvolutionRoomPopup(0);
    Settle();
    EXPECT_THAT(upgrade().materialItemList,
                SizeIs(Tables().mCraftMaterialTable.RequireList(monsters()[0].evolutionRecipeId).size()));
    EXPECT_EQ(Text("MaterialBox (0)/Box/CountLabel"), std::to_string(owned));
    EXPECT_TRUE(game.IsVisible("MaterialBox (0)/Box/BoxDisable"));
    EXPECT_FALSE(game.IsVisible("MaterialBox (1)/Box/BoxDisable"));
    // The recipe needs fewer than four materials, so the last box stays without an icon.
    EXPECT_FALSE(game.IsVisible("MaterialBox (3)/Box/IconImg"));
    TapYes();
    ExpectMessage("UI_Error_NotEnough_Material");
    EXPECT_FALSE(HasGrown(UpgradeType::Evolution));
}

TEST_F(UpgradeTest, ARecipeTakesTheLowestOfTheMonstersThatItNames) {
    OwnMonsters(5);
    // Gives monsters 0 to 4 the levels 1, 2, 9, 30 and 3, so the order of levels differs from that
    // of positions.
    for (int invenId = 0; const int level : {1, 2, 9, 30, 3}) monsters()[invenId++].Lv = level;
    upgrade().mCurrentMonster = 3;
    upgrade().AddMaterialItem(kSprout, 2, false);
    upgrade().RemoveMaterialItem();

    std::vector<int> levels;
    for (const Monster_InvenData& monster : monsters()) levels.push_back(monster.Lv);
    // The recipe takes levels 2 and 3, from positions 1 and 4. One of them stood before the
    // current monster, so its index drops from 3 to 2.
    EXPECT_THAT(levels, ElementsAre(1, 9, 30));
    EXPECT_EQ(upgrade().mCurrentMonster, 2);
}

TEST_F(UpgradeTest, ASkillStopsAtLevelFive) {
    Prepare(UpgradeType::Skill);
    // Changed after Prepare, so the room has to be opened again to show the step from 4 to 5.
    monsters()[0].SkillLv = 4;
    hub().ShowSkillUpRoomPopup(0);
    Settle();
    EXPECT_EQ(Text("PreviewResult/SkillBg/SkillLvTxt"), "Skill\n<size=22>Lv. 5");
    TapYes();
    game.Until("UpgradeResultPopup", 3.2);
    EXPECT_EQ(user().mAchieveData.monsterSkillLevelCountData, 1);

    // With the recipe in stock, a refusal can come from the level limit alone.
    StockRecipe(monsters()[0].skillUpgradeRecipeId);
    hub().ShowSkillUpRoomPopup(0);
    Settle();
    // The preview stays at 5 and does not promise a sixth level.
    EXPECT_EQ(Text("PreviewResult/SkillBg/SkillLvTxt"), "Skill\n<size=22>Lv. 5");
    TapYes();
    EXPECT_FALSE(upgrade().bIsUpgrade);
    EXPECT_FALSE(game.IsVisible("CommonPopup"));
    EXPECT_EQ(monsters()[0].SkillLv, 5);
}

// A label that overflows fails the frame in which it does.
TEST_F(UpgradeTest, EveryMonsterFitsThePanelsInBothLanguages) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        user().eLanguageType = language;
        for (const Monster_InvenData& monster : user().mMonsterBookData.mMonsterBookList) {
            // The list is replaced whole, so position 0 is the monster under test in both calls.
            monsters() = {monster};
            hub().ShowSkillUpRoomPopup(0);
            hub().ShowUpgradeResultPopup(0, UpgradeType::Skill);
            // Catching the failure here lets the loop go on and names each monster that does not
            // fit.
            EXPECT_NO_THROW(game.Step()) << monster.Id;
        }
    }
}

}  // namespace
