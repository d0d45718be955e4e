// The stamp board, the diary and the lucky wheel.
#include "TownTest.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "player/rewards/AchieveManager.h"
#include "town/diary/AchievePopup.h"
#include "town/diary/AchieveScrollItem.h"
#include "town/roulette/RoullettePopup.h"
#include "town/stamps/AttendPopup.h"
#include "town/stamps/StampRules.h"

namespace {

using testing::ElementsAre;

TEST(StampRules, ALineIsOpenMixedOrOfOneKind) {
    // Kinds are 1 to 3 and 0 is an empty cell; the locations count cells from 1. "4, 5, 6" holds
    // 1, 1, 3 and is mixed, state 1, while "1,2,3" holds only 2s and gives 2 + 1 = 3. "7,8,9" has
    // an empty cell and stays 0, as do lists that are malformed or leave the board.
    constexpr std::array board{2, 2, 2, 1, 1, 3, 3, 0, 3};
    const std::pair<const char*, int> cases[] = {
        {"1,2,3", 3}, {"4, 5, 6", 1}, {"7,8,9", 0}, {"7,9", 4}, {"x,2,3", 0}, {"1,2,10", 0}, {"1,2,", 0}, {"", 0},
    };
    for (const auto& [location, state] : cases)
        EXPECT_EQ(LineState(board, ParseLineCells(location)), state) << location;
}

TEST(StampRules, TheDaysLeftIncludeToday) {
    Attend_Data board;
    board.ResetYear = 2027, board.ResetMonth = 3, board.ResetDay = 8;
    // With the reset on the 8th, the 1st has 7 days left and the 7th still has 1, even late in the
    // evening. A date past the reset gives 1 as well, not a negative count.
    const std::pair<const char*, int> cases[] = {
        {"2027-03-01 10:00:00", 7}, {"2027-03-07 23:00:00", 1}, {"2027-03-11 10:00:00", 1}};
    for (const auto& [now, days] : cases)
        EXPECT_EQ(DaysUntilReset(board, *platform::DateTime::Parse(now)), days) << now;
}

TEST(Wheel, TheLastSectorTakesWhatTheOthersLeave) {
    constexpr std::array chances{30, 20, 20, 10, 10, 10};
    // The chances add up to the bounds 30, 50, 70, 80 and 90, and a roll belongs to the first
    // bound above it: 29 is sector 0, 30 is sector 1. From 90 on the last sector takes the rest,
    // 100 included.
    const std::pair<int, int> cases[] = {{0, 0}, {29, 0}, {30, 1}, {89, 4}, {90, 5}, {100, 5}};
    for (const auto& [roll, sector] : cases) EXPECT_EQ(PickSector(chances, roll), sector) << roll;
    // These bounds are 50, 70, 90, 100 and 101, so a roll of 100 still falls into sector 4, before
    // the last one.
    EXPECT_EQ(PickSector(std::array{50, 20, 20, 10, 1, 10}, 100), 4);
}

class DailyFeatures : public TownTest {
protected:
    static Attend_Data& board() { return user().mAttendData; }
    static std::array<int, 3> Stamps() { return {board().Stamp1Count, board().Stamp2Count, board().Stamp3Count}; }
    /// How much the player has of an item that can be a prize.
    static int Held(int id) {
        // Ids 1 to 3 are counted in the player's own data, not in an inventory, and id - 1 picks
        // the field. Other ids are summed over all their stacks, which gives 0 if there is none.
        if (id <= 3) return std::array{user().mUserData.Gold, user().mUserData.Vorna, user().mUserData.Heart}[id - 1];
        int count = 0;
        for (const auto& stack : user().mUseItemInvenList) count += stack.Id == id ? stack.Count : 0;
        for (const auto& stack : user().mMaterialInvenList) count += stack.Id == id ? stack.Count : 0;
        return count;
    }
};

TEST_F(DailyFeatures, OneStampPaysItsCellAGreatTwiceAndABingoOnce) {
    // A stamp of kind 2 in cell 0 completes the top row as 2, 2, 2. The two stamps held are meant
    // for cells 0 and 4.
    board().attendDataArray = {0, 2, 2, 1, 0, 0, 3, 0, 0};
    board().Stamp2Count = 2;
    const auto& cells = Tables().mAttendanceBingoTable.RequireList(1);
    const auto& lines = Tables().mAttendanceBingoTable.RequireList(2);
    std::map<int, int> expected;
    for (const auto& [row, factor] : {std::pair{cells[0], 1}, {lines[0], 2}, {lines[3], 1}, {cells[4], 1}}) {
        // Held is kept only the first time an item turns up, since try_emplace leaves an existing
        // entry alone; rewards in the same item then add up. This has to run before the first
        // press, while nothing has been paid.
        expected.try_emplace(row->RewardItemID, Held(row->RewardItemID)).first->second +=
            row->RewardItemAmount * factor;
    }

    Press("DailyBtn");
    Press("Stamp/Button (0)");
    Press("BoxItem (0)");
    EXPECT_EQ(board().attendDataArray[0], 0) << "no stamp of the first kind is held";
    Press("Stamp/Button (1)");
    Press("BoxItem (1)");
    EXPECT_EQ(board().Stamp2Count, 2) << "the cell is taken";
    Press("BoxItem (0)");
    for (int item = 0; item < 5 && hub().CheckItemGetPopup(); ++item) game.Back();  // One press for each payment.
    Press("Stamp/Button (1)");
    Press("BoxItem (4)");

    // The restart makes the checks below read what was saved, not what was left in memory.
    game.Kill();
    playtest::StartInTown(game);
    // The values are line states: 3 for a full line of kind 2, 1 for a full mixed line.
    EXPECT_THAT(board().bingoDataArray, ElementsAre(3, 0, 0, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(Stamps(), ElementsAre(0, 0, 0));
    for (const auto& [id, count] : expected) EXPECT_EQ(Held(id), count) << "item " << id;
}

TEST_F(DailyFeatures, TheAdExchangesTheDaysStampOnce) {
    Press("DailyBtn");
    // Fixes the draw so that the first stamp is of kind 1.
    game.world().random().Force({0});
    hub().mAttendPopup->GetStampButton();
    EXPECT_THAT(Stamps(), ElementsAre(1, 0, 0)) << "the stamp stands before the reel has stopped";
    // The first tap comes 2.9 seconds into the reel and must be ignored; 0.6 seconds later the
    // buttons respond.
    game.Wait(2.9);
    game.Tap("StampPopup/PopupBg/Button (1)");
    ASSERT_TRUE(game.IsVisible("StampPopup")) << "the buttons wait for the reel";
    game.Wait(0.6);
    game.Tap("StampPopup/PopupBg/Button (0)");
    game.Until("Promotion");
    game.Wait(11);
    // The sum stays at 1 because the ad swaps the stamp instead of adding one. Which kind comes
    // out is left open, so the next line goes by LastStamp.
    EXPECT_EQ(Stamps()[0] + Stamps()[1] + Stamps()[2], 1);
    EXPECT_EQ(board().StampCount(board().LastStamp), 1);
    EXPECT_FALSE(game.IsVisible("StampPopup/PopupBg/Button (0)"));
    Press("StampPopup/PopupBg/Button (1)");
    EXPECT_TRUE(game.IsVisible("\"X1\""));
}

TEST_F(DailyFeatures, AClaimPaysOnePhaseAndAFinishedGoalSinksToTheEnd) {
    auto& records = AchieveManager::instance().mAchieveMentList;
    // A reference into the manager's list, so Phase() moves on with each claim. The popup keeps a
    // list of its own, whose order is checked separately.
    const AchieveMent& talks =
        *std::ranges::find(records, AchievementType::AchievementType_Count_TalkLisa, &AchieveMent::eAchievementType);
    // Enough for every phase at once, so the claims can follow one another until Phase() returns
    // null.
    user().mAchieveData.talkLisaCountData += 1'000'000;
    Press("BtnDiary");
    int claims = 0;
    while (const TData_AchievementPhase* phase = talks.Phase()) {
        ASSERT_EQ(hub().mAchievePopup->mAchieveMentList.front().achieveNum, talks.achieveNum);
        const int before = Held(phase->RewardItemID);
        const int points = user().mUserData.AchievementPoint;
        for (AchieveScrollItem* row : hub().object().GetComponentsInChildren<AchieveScrollItem>(false)) {
            // Rows are matched by number, as their order changes with the claims.
            if (row->achieveNum == talks.achieveNum) game.Tap(row->Child("Button")->worldPosition());
        }
        // Has to be an ASSERT: if a claim failed, the phase would stay the same and the loop would
        // not end.
        ASSERT_EQ(user().mUserData.AchievementPoint, points + 1);
        EXPECT_EQ(Held(phase->RewardItemID), before + phase->RewardAmount);
        game.Back();
        // The points are a goal of their own, which would take the top of the list.
        user().mUserData.AchievementPoint = 0;
        hub().RefreshAchievePopup();
        game.Wait(0.1);
        ++claims;
    }
    EXPECT_GT(claims, 1);
    EXPECT_EQ(hub().mAchievePopup->mAchieveMentList.back().achieveNum, talks.achieveNum);
}

TEST_F(DailyFeatures, AMonsterRewardWaitsUntilThereIsRoomForIt) {
    // With every phase paying a monster, it doesn't matter which goal stands on top.
    for (TData_AchievementPhase& phase : GExcelTableManager::instance().mAchieveMentParseTable.arrayData) {
        phase.RewardItemID = ItemIds::kStartingMonster;
    }
    user().mUserData.Rank = 4;
    // The player already has one monster, so this leaves no free slot.
    user().mUserData.MonsterInvenCount = 1;
    Press("BtnDiary");
    const engine::Vec2 firstClaimButton{240, 288};
    game.Tap(firstClaimButton);
    EXPECT_TRUE(Says("UI_Inventory_Max_Tip_01"));
    // The refused claim pays nothing at all, so the same button can be tapped again once there is
    // room.
    EXPECT_EQ(user().mUserData.AchievementPoint, 0);
    game.Back();

    user().mUserData.MonsterInvenCount = 10;
    game.Tap(firstClaimButton);
    EXPECT_EQ(user().mMonsterInvenList.size(), 2U);
}

// A text that overflows its box fails the frame that shows it.
TEST_F(DailyFeatures, EveryGoalFitsItsRowInBothLanguages) {
    Press("BtnDiary");
    // One row is enough, as SetItem fills it anew for each goal.
    AchieveScrollItem& row = *hub().object().GetComponentInChildren<AchieveScrollItem>(false);
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        user().eLanguageType = language;
        for (AchieveMent& record : AchieveManager::instance().mAchieveMentList) {
            // Climbs from the first level to the last, where the row shows its stamp in place of
            // the button.
            record.achievementLv = 1;
            while (!record.CheckMaxLevel()) ++record.achievementLv;
            row.SetItem(record.achieveNum);
            game.Step();
            EXPECT_TRUE(row.Child("Stamp")->activeSelf());
            EXPECT_FALSE(row.Child("Button")->activeSelf());
        }
    }
}

TEST_F(DailyFeatures, TheWheelStopsOnThePrizeThatItPaysAndThenOffersTheAdWheel) {
    hub().ShowRoullettePopup();
    RoullettePopup& wheel = *hub().mRoullettePopup;
    // Type 1 is the first wheel and 2 the ad wheel, which follows in the same popup without being
    // opened again.
    for (const int type : {1, 2}) {
        game.Wait(1);
        std::map<int, int> before;
        const auto& prizes = Tables().mRouletteTable.RequireList(type);
        // The winner is known only after the spin, so the count of every possible prize is noted.
        for (const TData_Roulette* prize : prizes) before[prize->RewardItemID] = Held(prize->RewardItemID);
        game.Tap("ButtonConfirm");
        if (type == 1) game.Back();  // It must not cost the prize.
        game.Until("ItemGetPopup");

        // randomValue is the index both in the prize list and in the names of the wheel's
        // pictures, so the two must keep the same order.
        const TData_Roulette& prize = *prizes.at(wheel.randomValue);
        EXPECT_EQ(Held(prize.RewardItemID), before[prize.RewardItemID] + prize.ItemAmount);
        const std::string sector = "Roullette/RoulletteBack/Item (" + std::to_string(wheel.randomValue) + ")/ItemImg";
        // The prize picture seen from the wheel's centre: x near 0 and y above 0 put it at the
        // top, where the pointer is.
        const engine::Vec2 fromHub = wheel.Child(sector)->worldPosition() - wheel.Child("Roullette")->worldPosition();
        EXPECT_NEAR(fromHub.x, 0, 1) << "under the pointer";
        EXPECT_GT(fromHub.y, 0);
        EXPECT_FALSE(wheel._isStarted);
        EXPECT_FLOAT_EQ(wheel._startAngle, -wheel._sectorsAngles[wheel.randomValue]) << "the next spin starts there";

        game.Wait(3);
        EXPECT_TRUE(wheel.IsBusy()) << "it waits for the prize to be put away";
        game.Back();
    }
    game.Wait(0.1);
    // Once the second prize is put away, the popup closes without another press.
    EXPECT_FALSE(hub().HasOpenPopup());

    hub().ShowRoullettePopup();
    game.Back();
    EXPECT_FALSE(hub().HasOpenPopup()) << "a wheel at rest can be left";
}

}  // namespace
