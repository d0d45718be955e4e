/*
 * Checks the monster info popup, the simple and team popups beside it and the monster book, by
 * reading the labels and sprites on the screen. The tests write straight into the user's monster
 * and book lists, then open a popup, which has to show that state. Popups take an inventory
 * position, so a test puts the monster it wants at 0 or 1 first. The last test walks the whole
 * book in two languages and relies on the driver to reject a text that does not fit.
 */
#include "collection/CollectionScreens.h"
#include "collection/growth/UpgradeManager.h"
#include "data/DesignerConfig.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {

using MonsterInfoTest = CollectionScreens;

TEST_F(MonsterInfoTest, HealingCostsVornaAndOnlyWhenItHeals) {
    const int price = DesignerConfig::Whole(ConfigRow::HealPrice);
    // A reference to the live balance, so later assignments and checks act on the player's Vorna
    // itself. It starts one short of the price.
    int& vorna = user().mUserData.Vorna = price - 1;
    hub().ShowMonsterInven(false);
    Settle();
    TapCells({0});
    Settle();
    game.Tap("Buttons/Button (3)");
    ExpectMessage("UI_Shop_NotEnough_Vorna2");
    // The price can now be paid, but the monster is at full health, so the refusal must leave the
    // balance untouched.
    vorna = price;
    game.Tap("Buttons/Button (3)");
    ExpectMessage("UI_Error_Max_MonsterHP");
    EXPECT_EQ(vorna, price);

    Monster_InvenData& monster = monsters()[0];
    monster.Hp = 0;
    // Healing has to clear the death mark as well as refill the Hp.
    monster.Die = true;
    game.Tap("Buttons/Button (3)");
    ExpectMessage("UI_Recovery_Complete");
    EXPECT_EQ(vorna, 0);
    EXPECT_EQ(monster.Hp, monster.MaxHp);
    EXPECT_FALSE(monster.Die);
}

TEST_F(MonsterInfoTest, TheGrowthButtonLeadsToTheRoomThatFits) {
    struct Case {
        int phase, level;
        const char* label;
        UpgradeType room;
    };
    // Below level 30 the button offers a level-up. At level 30 the phase decides: phase 1 can
    // still evolve, phase 2 goes on to transcendence.
    for (const Case& c : {Case{2, 29, "UI_Info_Stat_Button_Levelup", UpgradeType::LevelUp},
                          Case{1, 30, "InvenSort_Evolution", UpgradeType::Evolution},
                          Case{2, 30, "UI_Public_Transcendence", UpgradeType::Transcendence}}) {
        OwnMonsters(2, ConstUtil::GetMonsterId(ConstUtil::GetMonsterSpecies(kSprout), c.phase), c.level);
        // Opens the second monster, so that the index handed to the room cannot be confused with a
        // default of 0.
        hub().ShowInfoPopup(1, false);
        Settle();
        EXPECT_EQ(Text("LevelUpButton/Label"), ConstUtil::GetLocaleText(c.label));
        game.Tap("InfoPopup/LevelUpButton");
        EXPECT_EQ(UpgradeManager::instance().eUpgradeType, c.room);
        EXPECT_EQ(UpgradeManager::instance().mCurrentMonster, 1);
    }
}

TEST_F(MonsterInfoTest, TheArrowTurnsBetweenTheFirstTwoEffects) {
    const auto& book = user().mMonsterBookData.mMonsterBookList;
    const auto effectsOf = [](const Monster_InvenData& m) { return ConstUtil::GetSkillExplain(m.SkillId, m.SkillLv); };
    // Several effects of one skill are joined with slashes. Any count above zero is true, so this
    // finds the first monster with at least two.
    const auto versatile =
        std::ranges::find_if(book, [&](const auto& m) { return std::ranges::count(effectsOf(m), '/'); });
    ASSERT_NE(versatile, book.end());
    monsters()[0] = *versatile;
    hub().ShowInfoPopup(0, false);
    Settle();

    const std::string first = Text("SkillExplainLabel");
    game.Tap("Btn_Arrow");
    // The closing slashes force a match of whole effects: for A/B/C the labels A and B give A/B/,
    // while a label cut short would not match. The second tap must return to A and not go on to C.
    EXPECT_THAT(effectsOf(*versatile) + "/", testing::StartsWith(first + "/" + Text("SkillExplainLabel") + "/"));
    game.Tap("Btn_Arrow");
    EXPECT_EQ(Text("SkillExplainLabel"), first);
}

TEST_F(MonsterInfoTest, TheBookKeepsTheSecretsOfMonstersNeverOwned) {
    hub().ShowMonsterBookPopup();
    Settle();
    // Cell 1 is a monster never owned: its figure is tinted black and its numbers, skill and story
    // are withheld. Cell 0 is owned and shows them.
    TapCells({1});
    EXPECT_EQ(Text("HpInfo/value"), "??? / ???");
    EXPECT_EQ(Text("SkillNameLabel"), "???");
    EXPECT_EQ(Find("Stage/Figure").widget()->color, engine::kBlack);
    EXPECT_FALSE(game.IsVisible("Btn_Story"));

    game.Back();
    Settle();
    TapCells({0});
    EXPECT_NE(Text("SkillNameLabel"), "???");
    EXPECT_EQ(Find("Stage/Figure").widget()->color, engine::kWhite);
    // The book shows a kind of monster, not one the player can raise, so the growth button is
    // hidden even for an owned one.
    EXPECT_FALSE(game.IsVisible("InfoPopup/LevelUpButton"));
    game.Tap("Btn_Story");
    EXPECT_EQ(Text("PopupText"), ConstUtil::GetStoryText(kSprout));
}

TEST_F(MonsterInfoTest, TheBooksGaugeFollowsTheCollection) {
    MonsterBook_Data& book = user().mMonsterBookData;
    // Fixes the total at 120 by repeating the first entry. With 37 collected the share is 30.8
    // percent, and the label drops the fraction.
    book.mMonsterBookList.resize(120, book.mMonsterBookList.front());
    book.mGetMonsterIdList.resize(37);
    hub().ShowMonsterBookPopup();
    EXPECT_EQ(Text("Icon_1/Label"), "30%");
    EXPECT_EQ(Text("MonsterBookUI/CountLabel"), "37/120");
    EXPECT_EQ(Find("Icon_1").position.x, -135);
    EXPECT_EQ(Find("GaugePanel").panel()->clipOffset.x, -360);

    book.mGetMonsterIdList.resize(120);
    hub().ShowMonsterBookPopup();
    // At 120 of 120 the first icon gives way to the second.
    EXPECT_FALSE(game.IsVisible("Icon_1"));
    EXPECT_TRUE(game.IsVisible("Icon_2"));
}

TEST_F(MonsterInfoTest, AMonsterWithoutAnimationShowsItsStillPicture) {
    OwnMonsters(2);
    monsters()[1].bHasAni = false;
    // Showing the animated monster first leaves a figure on the stage, which the second call must
    // hide and not merely cover.
    hub().ShowInfoPopup(0, false);
    hub().ShowInfoPopup(1, false);
    EXPECT_FALSE(game.IsVisible("Stage/Figure"));
    EXPECT_EQ(Find("Stage/Still").GetComponent<engine::Sprite>()->spriteName(), ConstUtil::GetMonsterSprite(kSprout));
}

// The driver fails on any text that overflows its box or lacks a glyph.
TEST_F(MonsterInfoTest, EveryMonstersTextsFitInBothLanguages) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        user().eLanguageType = language;
        for (const Monster_InvenData& grown : user().mMonsterBookData.mMonsterBookList) {
            // Top levels for both monster and skill. Replacing entry 0 lets all the popups below
            // show the same monster.
            monsters()[0] = Monster_InvenData::Create(grown.Id, MaxLevel::MonsterMaxLevel, MaxLevel::SkillMaxLevel);
            hub().ShowTeamInfoPopup();
            // Switches the team popup from skill names to the longer explanations.
            game.Tap("ChangeButton");
            hub().ShowSimpleInfoPopup(InfoShowType::Inventory, 0, {});
            game.Step();
            // The arrow is there just for skills with more than one effect, so it has to be looked
            // for before the tap.
            if (game.IsVisible("Btn_Arrow")) game.Tap("Btn_Arrow");
            hub().ShowInfoPopup(0, false);
            game.Tap("Btn_Story");
        }
    }
}

}  // namespace
