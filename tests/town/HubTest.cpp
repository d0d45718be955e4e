/*
 * Checks how the hub opens, stacks and leaves its screens, and what becomes of edits, messages and
 * history on the way. Leaving happens in two ways that the tests keep apart: the back key commits
 * pending edits and steps back through the history, while CloseUIWnd hides the window, drops the
 * edits and keeps the history. Overlays such as messages lie above the screens and are closed
 * before them. Monsters are named by inventory index, so a remembered index has to be checked
 * again before a screen returns.
 */
#include "battle/worldmap/DungeonSelectUIWnd.h"
#include "collection/growth/UpgradeManager.h"
#include "town/TownTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Hub = TownTest;

TEST_F(Hub, EveryMenuButtonOpensAScreenThatTheBackKeyLeaves) {
    for (const char* button : {"BtnLisa", "BtnDiary", "ShopBtn", "DailyBtn", "BookBtn", "OptionBtn", "MaterialBtn",
                               "SellBtn", "ToolBtn", "WalkBtn", "UseBtn", "GrowBtn", "MonsterBtn", "EggBtn",
                               "OldAutoHatch", "NewAutoHatch", "GoldInfo/PlusButton"}) {
        Press(button);
        EXPECT_TRUE(hub().HasOpenPopup()) << button;
        game.Back();
        // All buttons are tried in one session, so a window or history entry left by one would
        // also disturb those after it.
        EXPECT_FALSE(hub().object().activeSelf()) << button;
        EXPECT_THAT(hub().history().screens(), IsEmpty()) << button;
    }
}

TEST_F(Hub, BackClosesTheOverlaysFromTheTopAndThenTheScreen) {
    Press("MonsterBtn");
    hub().ShowCommonPopup("UI_Public_Stamina_Empty", CommonPopupType::Shop);
    hub().ShowItemGetPopup(1, 10, true, ItemGetPopupType::None);
    user().mUserData.Rank = 2;
    hub().ShowRankUpPopup();
    // The order is that of the layers, top first. Each popup is looked at just before its own
    // Back, so RankUpItemGetPopup need not be up until RankUpPopup has closed.
    for (const char* top : {"RankUpPopup", "RankUpItemGetPopup", "ItemGetPopup", "CommonPopup", "InventoryPopup"}) {
        const engine::GameObject& popup = *hub().object().Find(top);
        EXPECT_TRUE(popup.activeInHierarchy()) << top;
        game.Back();
        EXPECT_FALSE(popup.activeInHierarchy()) << top;
    }
    // With the last screen gone, one more Back asks whether to leave the game.
    game.Back();
    game.Until("ExitPopup");
}

TEST_F(Hub, StaysPutWhileAnUpgradePlaysOut) {
    Press("GrowBtn");
    // Setting the flag by hand stands for an upgrade in progress. The back key, the back button, a
    // jump to the shop and a direct close must then all be refused.
    UpgradeManager::instance().bIsUpgrade = true;
    game.Back();
    Press("PopupUIWnd/BackButton");
    Press("GoldInfo/PlusButton");
    hub().CloseUIWnd();
    EXPECT_TRUE(Says("UI_Inventory_Growup_Tip_02"));
}

TEST_F(Hub, NeverGoesBackToAMonsterThatWasSold) {
    AddMonsters(3);
    Press("MonsterBtn");
    hub().ShowInfoPopup(1, false);
    // The history keeps Monster and Info through this close, so the info screen of index 1 is
    // still there to go back to when that monster is sold.
    hub().CloseUIWnd();
    Press("SellBtn");
    Press("\"Lv.2\"");
    Press("Button_Yes");
    game.Back();
    // One monster at the start, three added and one sold leave three. Index 1 is therefore still
    // in range but names a different monster, so a range check alone would bring the wrong info
    // screen back.
    ASSERT_EQ(user().mMonsterInvenList.size(), 3u);
    hub().ShowEggInven(false);
    game.Back();
    EXPECT_THAT(hub().history().screens(), ElementsAre(PopupType::Monster));
    EXPECT_FALSE(game.IsVisible("MonsterInfoPopup"));
}

TEST_F(Hub, NeverGoesBackToTheLevelUpRoomOfAMonsterAtTheCap) {
    user().mMonsterInvenList.push_back(Monster_InvenData::Create(2101, MaxLevel::MonsterMaxLevel, 1));
    Press("GrowBtn");
    hub().ShowLevelUpRoomPopup(0);
    // The new monster has index 1. The history remembers one monster, the latest, so going back to
    // the level-up room would now open it for a monster that cannot rise further.
    hub().ShowInfoPopup(1, false);
    game.Back();
    EXPECT_THAT(hub().history().screens(), ElementsAre(PopupType::Upgrade));
    EXPECT_FALSE(game.IsVisible("UpgradeInfoPopup"));
}

TEST_F(Hub, NewsOfAFailedSaveLeavesTheScreenAndItsEditsAlone) {
    AddMonsters(2);
    Press("WalkBtn");
    Press("\"Lv.3\"");
    hub().ShowMessage("UI_Save_Failed");
    game.Wait(0.6);
    Press("CommonPopup/Popup/ConfirmButton");
    EXPECT_TRUE(game.IsVisible("PopupUIWnd/Bg"));
    // The pick made before the message is committed here, which shows that the message did not
    // discard it.
    game.Back();
    EXPECT_THAT(user().mWalkInvenList, ElementsAre(Field(&Walk_InvenData::invenId, 2)));
}

TEST_F(Hub, BackCommitsTheWalkersWhateverLiesBeneath) {
    AddMonsters(2);
    Press("MonsterBtn");
    // Leaves Monster in the history, so the later Back returns to a screen instead of the town and
    // must commit all the same.
    hub().CloseUIWnd();
    Press("WalkBtn");
    Press("\"Lv.3\"");
    game.Back();
    EXPECT_THAT(user().mWalkInvenList, ElementsAre(Field(&Walk_InvenData::invenId, 2)));
    EXPECT_EQ(user().mAchieveData.monsterWalkCountData, 1);
}

TEST_F(Hub, DroppedWalkEditsStayDropped) {
    AddMonsters(2);
    Press("WalkBtn");
    Press("\"Lv.3\"");
    hub().CloseUIWnd();
    Press("SellBtn");
    // This Back leaves the sell screen, and must not commit the pick that the close had dropped.
    game.Back();
    EXPECT_THAT(user().mWalkInvenList, IsEmpty());
}

TEST_F(Hub, ALoneMessageLeavesNothingOverTheTown) {
    Press("MonsterBtn");
    game.Back();
    user().mUserData.Heart = 0;
    user().mUserData.lastTime = User::heartFillTime;
    Press("ExploreBtn");
    EXPECT_TRUE(Says("UI_Public_Stamina_Empty"));
    Press("CommonPopup/Popup/CancelButton");
    // The press can reach the button only if the cancelled message took its whole window with it.
    Press("ExploreBtn");
    Press("CommonPopup/Popup/ConfirmButton");
    EXPECT_TRUE(game.IsVisible("ShopPopup"));
}

TEST_F(Hub, AMessageOutlastsTheScreenBeneathIt) {
    Press("OptionBtn");
    hub().ShowMessage("UI_Error_Retry");
    hub().CloseUIWnd();
    game.Wait(0.6);
    // The two presses are the check: the message must still be there to confirm, and the town must
    // be free afterwards.
    Press("CommonPopup/Popup/ConfirmButton");
    Press("ShopBtn");
}

TEST_F(Hub, WarnsOfFewFreeSlotsOverTheOpenMap) {
    struct Case {
        int monsterSlots, eggSlots;
        const char* warning;
    };
    // One monster and no eggs are held, so 5 and 4 slots leave four free of each, and the monster
    // warning comes first. Six monster slots leave five free, which is enough, and the egg warning
    // follows. With five free of both there is none.
    for (const Case& c :
         {Case{5, 4, "UI_Error_NotEnough_Monster"}, {6, 4, "UI_Error_NotEnough_Egg"}, {6, 5, nullptr}}) {
        user().mUserData.MonsterInvenCount = c.monsterSlots;
        user().mUserData.EggInvenCount = c.eggSlots;
        Press("ExploreBtn");
        if (c.warning) {
            EXPECT_TRUE(Says(c.warning)) << c.warning;
            game.Back();
        }
        EXPECT_FALSE(hub().HasOverlay());
        EXPECT_TRUE(DungeonSelectUIWnd::instance().IsActive());
        game.Back();
    }
}

TEST_F(Hub, TheDailyDrawOpensAgainAtMidnight) {
    const platform::DateTime now = game.world().device().clock.SteadyNow();
    Attend_Data& board = user().mAttendData;
    std::tie(board.AttendYear, board.AttendMonth, board.AttendDay) = std::tuple(now.year(), now.month(), now.day());
    // Puts the clock five seconds before midnight on a day whose stamp is already taken.
    game.Away(now.Date().AddDays(1).SecondsSince(now) - 5);
    hub().ShowStampPopup();
    game.Wait(0.5);
    EXPECT_TRUE(Says("UI_Popup_Daily_Button_GetStamp_Impossible"));
    game.Back();
    // The half second waited above carries the clock past midnight, not merely up to it.
    game.Away(5);
    hub().ShowStampPopup();
    game.Until("StampPopup", 1);
}

TEST_F(Hub, TheTopBarRollsToTheTrueFigures) {
    user().mUserData.Gold = 1234567;
    user().mUserData.Heart = user().mUserData.MaxHeart + 3;
    game.Step();
    // After one step the bar shows half of 1,234,567, with the fraction dropped.
    EXPECT_TRUE(game.IsVisible("\"617,283\""));
    game.Until("\"1,234,567\"", 1);
    EXPECT_TRUE(game.IsVisible("\"+3\""));
    EXPECT_TRUE(game.IsVisible('"' + std::to_string(user().mUserData.MaxHeart) + '"'));
}

TEST_F(Hub, TheSettingsShowTheFlagsAsTheyAreAndFlipOneAtATime) {
    user().bOption = {true, false, true};
    Press("OptionBtn");
    EXPECT_EQ(Object("PopupUIWnd/OptionPopup/PopupBg/Option (1)/OptionBtnBack/OptionBtn").position.x, -40);
    game.Tap("Option (0)/OptionBtnBack");
    // Comes straight after a Tap that did not wait, so it is ignored and the third flag stays
    // true.
    Press("Option (2)/OptionBtnBack");
    EXPECT_THAT(user().bOption, ElementsAre(false, false, true));
}

TEST_F(Hub, ALanguageIsStoredAndRelabelsTheTownAtOnce) {
    Press("OptionBtn");
    Press("PopupBg/Button1");
    Press("KoreanButton");
    EXPECT_EQ(game.Flag("Language"), "Ko");
    for (const char* text : {"\"모험\"", "\"앞마당\"", "\"랭크\""}) EXPECT_TRUE(game.IsVisible(text)) << text;
    EXPECT_FALSE(hub().HasOpenPopup());
}

TEST_F(Hub, ACountedScreenShowsWhatItHoldsAndTheNextTitleClearsIt) {
    AddMonsters(2);
    for (int i = 0; i < 4; ++i) user().AddEgg(211);
    user().AddMaterial(801, 1);
    user().AddMaterial(802, 1);
    const UserData& profile = user().mUserData;
    struct Case {
        const char* button;
        std::string count;
    };
    for (const Case& c : {Case{"MonsterBtn", "3/" + std::to_string(profile.MonsterInvenCount)},
                          {"EggBtn", "4/" + std::to_string(profile.EggInvenCount)},
                          {"MaterialBtn", "2/" + std::to_string(user().materialInvenMaxCount)}}) {
        // The starting monster and two added ones make 3, the four eggs 4, and two kinds of
        // material 2.
        Press(c.button);
        EXPECT_TRUE(game.IsVisible('"' + c.count + '"')) << c.button;
        hub().ShowShopPopup(-1);
        EXPECT_EQ(Object("PopupUIWnd/SubTitle/InvenCount").GetComponent<engine::Label>()->text(), "") << c.button;
        game.Back();
    }
}
