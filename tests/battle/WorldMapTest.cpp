/*
 * Tests the world map's window, built from its prefab in a started game without a walk through the
 * town. Tests write rank, hearts or team into the user's data, reopen the window where it has to
 * take up a new rank, and then tap its buttons. Results are read from the labels, the saved flags,
 * the user's choice of region and difficulty, and the messages that were asked for.
 */
#include "DisplayTest.h"
#include "battle/BattleSignals.h"
#include "battle/worldmap/DungeonSelectUIWnd.h"
#include "data/DesignerConfig.h"
#include "player/ConstUtil.h"

using testing::ElementsAre;

namespace {

class WorldMapTest : public DisplayTest {
protected:
    void SetUp() override {
        Start();
        Build("Prefabs/Battle/DungeonSelectUIWnd");
    }

    static DungeonSelectUIWnd& map() { return DungeonSelectUIWnd::instance(); }
    // The rank has to be set before the window is shown again, because the tests expect the
    // reopened map to reflect it.
    void OpenMapAtRank(int rank) {
        user().mUserData.Rank = rank;
        map().CloseAll();
        map().Show(true);
        game().Wait(0.3);
    }
    void PickGrassland(int rank) {
        OpenMapAtRank(rank);
        // A newly reached region puts its announcement over the map, and this must go before a
        // region can be tapped.
        if (Shown("NewWorldPopup")) map().DungeonBackButton();
        game().Tap("Button_1");
        game().Wait(0.3);
    }
    // The quotes make the driver look for a shown text and not for an object's path.
    bool Says(const char* key) { return game().IsVisible('"' + ConstUtil::GetLocaleText(key) + '"'); }
};

TEST_F(WorldMapTest, OnlyTheFarthestNewRegionIsAnnouncedAndOnlyOnce) {
    const int iceRank = DesignerConfig::Whole("UnlockLevel_Ice");
    OpenMapAtRank(1);
    EXPECT_FALSE(Shown("NewWorldPopup"));
    EXPECT_FALSE(Shown("WorldMapTile_2"));

    OpenMapAtRank(iceRank);
    EXPECT_EQ(Text("PopupBack/Explain"), ConstUtil::GetLocaleText("UI_Public_Open_Ice"));
    EXPECT_TRUE(Shown("WorldMapTile_5"));
    EXPECT_FALSE(Shown("WorldMapTile_6"));
    game().Tap("NewWorldPopup/PopupBack/ConfirmButton");
    EXPECT_EQ(game().Flag("NewWorldLv_5"), "True");

    OpenMapAtRank(iceRank);
    EXPECT_FALSE(Shown("NewWorldPopup"));
    // The jump from rank 1 passes over region 4, whose flag must not have been written at all;
    // nullopt is not the same as a stored "False".
    EXPECT_EQ(game().Flag("NewWorldLv_4"), std::nullopt);
}

TEST_F(WorldMapTest, BackClosesOneLayerAtATimeAndARegionNeedsAHeart) {
    int returns = 0;
    BattleSignals::current().worldMapClosed.Connect([&] { ++returns; });
    OpenMapAtRank(DesignerConfig::Whole("UnlockLevel_Beach"));
    // Takes away the announcement of the new region, so the taps below reach the map.
    map().DungeonBackButton();

    user().mUserData.Heart = 0;
    game().Tap("Button_2");
    EXPECT_FALSE(Shown("DifficultyPopup"));
    user().mUserData.Heart = 1;
    game().Tap("Button_2");
    EXPECT_EQ(user().GetDungeon(), 2);

    // The first step back closes the difficulty popup alone, so the map stays active and no signal
    // is sent. The second closes the map and sends exactly one.
    map().DungeonBackButton();
    EXPECT_TRUE(map().IsActive());
    EXPECT_EQ(returns, 0);
    game().Tap("DungeonBackButton");
    EXPECT_FALSE(map().IsActive());
    EXPECT_EQ(returns, 1);
}

TEST_F(WorldMapTest, DifficultiesOpenByRankAndTheTipMindsTheHearts) {
    const int normal = DesignerConfig::Whole(ConfigRow::NormalUnlockRank);
    const int hard = DesignerConfig::Whole(ConfigRow::HardUnlockRank);
    // One rank short of the second difficulty: the next lock names its rank, while the one after
    // it shows question marks until the second is open.
    PickGrassland(normal - 1);
    EXPECT_EQ(Text("Button (1)/LockLabel"), "Rank:" + std::to_string(normal));
    EXPECT_EQ(Text("Button (2)/LockLabel"), "Rank:??");
    // Taps the point on the screen, whatever lies there; the difficulty must stay at 0.
    game().Tap(At("Button (1)").worldPosition());
    EXPECT_EQ(user().GetDifficulty(), 0);

    user().mUserData.Heart = 11;
    PickGrassland(normal);
    EXPECT_EQ(Text("Button (2)/LockLabel"), "Rank:" + std::to_string(hard));
    game().Tap("Button (1)");
    EXPECT_TRUE(Says("UI_Public_Normal_Tip"));

    user().mUserData.Heart = 10;
    PickGrassland(hard);
    game().Tap("Button (2)");
    EXPECT_EQ(user().GetDifficulty(), 2);
    EXPECT_TRUE(Shown("Button (2)/Icon"));
    EXPECT_FALSE(Shown("Button (1)/Icon"));
    EXPECT_TRUE(Says("UI_Public_Stamina_NotEnough_Tip"));
}

// Tries to set out three times in vain, for three different reasons, then once with success. The
// messages are compared together, so their order counts as well.
TEST_F(WorldMapTest, ARunNeedsALivingTeamAndTheHeartsOfOneStep) {
    PickGrassland(DesignerConfig::Whole(ConfigRow::HardUnlockRank));
    // The reference holds as long as the collection does not grow, which nothing in this test
    // makes it do.
    Monster_InvenData& starter = user().mMonsterInvenList.front();
    const auto setOut = [&] { game().Tap("Button/ConfirmButton"); };
    game().Tap("LeftButton");
    EXPECT_EQ(Text("TeamNum"), "3/3");
    setOut();

    game().Tap("AutoButton");
    EXPECT_THAT(user().mTeamList[2].equipList, ElementsAre(0, -1, -1, -1, -1));
    starter.Hp = 0;
    starter.Die = true;
    setOut();

    // Die stays true here although health is back; setting out has to clear it, as the check at
    // the end shows.
    starter.Hp = 1;
    user().mUserData.Heart = 2;
    game().Tap("Button (2)");
    setOut();
    EXPECT_THAT(messages->keys, ElementsAre("UI_Error_NotTeam", "UI_Error_Dead_AllMonster", "UI_Public_Stamina_Empty"));

    game().Tap("Button (1)");
    setOut();
    game().Until("ExploreButton/ExploreButton");
    EXPECT_FALSE(starter.Die);
    // Two hearts are enough for a step at the middle difficulty, and they are still there: setting
    // out costs nothing by itself.
    EXPECT_EQ(Text("HeartLabel"), "2");
}

}  // namespace
