/*
 * Checks the team popup: turning between the three teams, filling a team automatically and
 * swapping a single member through the candidate list. A team is five slots of inventory
 * positions, with kEmptySlot for a gap, and the tests compare these directly after using the
 * buttons.
 */
#include "collection/CollectionScreens.h"
#include "playtest/Town.h"

using testing::ElementsAre;

namespace {

using TeamTest = CollectionScreens;
constexpr int kNone = kEmptySlot;

TEST_F(TeamTest, TheArrowsWrapRoundAndChooseTheCurrentTeam) {
    hub().ShowTeamInfoPopup();
    Settle();
    // Going left from the first team wraps round to the third, which is index 2 and has no
    // members.
    game.Tap("EquipPopup/LeftButton");
    EXPECT_EQ(Text("TeamNum/Value"), "3/3");
    EXPECT_EQ(user().GetCurrentTeam(), 2);
    EXPECT_EQ(Text("Hp_Stat/value"), "0");
    EXPECT_FALSE(game.IsVisible("SkillName (0)"));

    game.Tap("EquipPopup/RightButton");
    EXPECT_EQ(user().GetCurrentTeam(), 0);
    game.Tap("ChangeButton");
    EXPECT_TRUE(game.IsVisible("SkillExplain (0)"));
    EXPECT_TRUE(Says("UI_MakeTeam_HaveSkill_Description"));
    game.Tap("ChangeButton");
    EXPECT_TRUE(game.IsVisible("SkillName (0)"));
    EXPECT_TRUE(Says("UI_MakeTeam_HaveSkill_Name"));
}

TEST_F(TeamTest, AutoFillsOnlyTheEmptySlotsWithTheStrongestWhoAreFree) {
    OwnMonsters(7);
    // Powers rise from 100 for monster 0 to 700 for monster 6, so a higher position means a
    // stronger monster.
    for (int power = 0; Monster_InvenData & monster : monsters()) monster.TouchPower = power += 100;
    team() = {kNone, 0, kNone, 5, kNone};
    user().mWalkInvenList = {{4, RegionType::House}};
    hub().ShowTeamInfoPopup();
    Settle();
    TapYes();
    // Monsters 0 and 5 keep their slots and 4 is out walking. The strongest left are 6, 3 and 2,
    // which take the gaps from left to right.
    EXPECT_THAT(team(), ElementsAre(6, 0, 3, 5, 2));

    // The other button empties the team. With a single monster left, the remaining slots must stay
    // empty.
    TapNo();
    monsters().resize(1);
    user().mWalkInvenList.clear();
    TapYes();
    EXPECT_THAT(team(), ElementsAre(0, kNone, kNone, kNone, kNone));
}

TEST_F(TeamTest, ACandidateIsPreviewedChosenAndTakenOutAgain) {
    OwnMonsters(2);
    monsters()[0].TouchPower = 50;
    monsters()[1].TouchPower = 100;
    hub().ShowTeamInfoPopup();
    Settle();
    game.Tap("EquipBox (3)");
    Settle();
    TapCells({1});
    EXPECT_FALSE(game.IsVisible("SimpleInfoPopup"));
    // Cells run one ahead of the inventory here: cell 2 is monster 1, while cell 0 takes the
    // member out. Cell 1, the monster already in the team, opens no preview.
    TapCells({2});
    Settle();
    // The popup shows a fifth of the power: 50 / 5 = 10 now, and 100 / 5 = 20 more with the
    // candidate.
    EXPECT_EQ(Text("SimplePartyInfo/StatInfo/TouchPower_Stat/value"), "[F85B4E]10[-][3CC008] +20");
    game.Tap("Buttons/Button (0)");

    game.Tap("EquipBox (0)");
    Settle();
    EXPECT_EQ(Find("SimpleInfoPopup").position, engine::Vec2{});
    EXPECT_FALSE(game.IsVisible("SimplePartyInfo"));
    game.Tap("Buttons/Button (0)");
    Settle();
    TapCells({0});
    game.Kill();
    playtest::StartInTown(game);
    EXPECT_THAT(team(), ElementsAre(kNone, kNone, kNone, 1, kNone));
}

}  // namespace
