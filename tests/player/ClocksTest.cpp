/*
 * Checks everything in a player's record that depends on time: hearts, healing, hatching, the
 * house ad, daily and weekly resets, and the query for a server's time. The cases move a fake
 * clock instead of waiting, and compare the live data or the saved record with worked figures.
 * Records and clock are set before Start where the start itself has to act on them. Web answers
 * come from a fake too, with a delay where one matters.
 */
#include "PlayerTest.h"
#include "player/WebServerTime.h"

namespace {

using ClocksTest = PlayerTest;

// The text must be a valid date, since the result of Parse is used unchecked.
platform::DateTime At(const char* text) { return *platform::DateTime::Parse(text); }

TEST_F(ClocksTest, HeartsRefillOneByOneAndDecorationsShortenTheWait) {
    SetRecord("DecoInvenData", "0/1");
    const UserData& profile = Start().mUserData;
    // Takes 5 hearts down to 3 and starts the timer at 270 seconds, where a heart takes 300
    // without decorations.
    user().UseHeart(2);
    EXPECT_EQ(profile.lastTime, 270);
    // Half a second short of the first heart. The next wait passes 270, which adds one heart and
    // starts the timer again; at 5 hearts it stops at 0.
    Wait(269.5);
    EXPECT_EQ(profile.Heart, 3);
    Wait(2);
    EXPECT_EQ(profile.Heart, 4);
    EXPECT_THAT(Record("UserData"), testing::StartsWith("1/4/0/0/0/0/270/"));
    Wait(272);
    EXPECT_EQ(profile.Heart, 5);
    EXPECT_EQ(profile.lastTime, 0);
}

TEST_F(ClocksTest, TimeAwayIsCaughtUp) {
    const struct {
        int hearts, away, heartsAfter, timerAfter, npcAfter;
    } cases[] = {
        {1, 99, 1, 1, 401},   {1, 299, 1, -139, 201}, {1, 350, 2, 50, 150},  {1, 1200, 5, 0, 0},
        {1, 100000, 5, 0, 0}, {7, 350, 7, 0, 500},    {1, -350, 2, 50, 150},
    };
    UserData& profile = Start().mUserData;
    // The timer starts with 100 seconds left and a heart takes 300. After 350 seconds one heart
    // has come and 50 seconds remain to the next. After 1200, hearts have come at 100, 400, 700
    // and 1000, which fills them to 5. The 7 hearts above that are left alone.
    for (const auto& [hearts, away, heartsAfter, timerAfter, npcAfter] : cases) {
        profile.Heart = hearts;
        profile.lastTime = 100;
        user().mNpcDataList[2].Reset();
        device.clock.Set(At("2027-03-03 10:00:00"));
        Away(away);
        EXPECT_THAT((std::array{profile.Heart, profile.lastTime, user().mNpcDataList[2].currentCount}),
                    ElementsAre(heartsAfter, timerAfter, npcAfter))
            << away;
    }
}

TEST_F(ClocksTest, SettingTheWallClockEarnsNoHearts) {
    Start().UseHeart(3);
    // Only the wall clock moves here, as when the player changes the time on the phone.
    device.clock.SetWall(At("2027-03-03 20:00:00"));
    EXPECT_EQ(Restart().mUserData.Heart, 2);
}

TEST_F(ClocksTest, WalkersHealByTheMinute) {
    SetRecord("MonsterInvenData", "1101/1/1/250/0/0/1/1/1/1/1/1/True#1101/1/1/60/0#1101/1/1/60/0");
    // Only the first two monsters are out walking. The third has the same record as the second but
    // must stay at 0.
    SetRecord("WalkInvenData", "0/101#1/102");
    const auto& monsters = Start().mMonsterInvenList;
    Wait(61);
    EXPECT_EQ(monsters[0].Hp, 2);
    EXPECT_FALSE(monsters[0].Die);
    // Healing is 2 points a minute and half minutes earn nothing: 61 minutes add 122 to the first
    // monster's 2. The second would get as many but stops at 60.
    Away(61 * 60 + 30);
    EXPECT_THAT((std::array{monsters[0].Hp, monsters[1].Hp, monsters[2].Hp}), ElementsAre(124, 60, 0));
}

TEST_F(ClocksTest, AHatchRunsFromTheFirstSaveAfterItsSlotWasFilled) {
    auto& slots = Start().mAutoHatchDataList;
    slots[0].Id = slots[1].Id = slots[3].Id = 301;
    slots[1].useAddCount = 1;
    Away(100);
    Away(100);
    EXPECT_THAT((std::array{slots[0].lastTime, slots[1].lastTime, slots[3].lastTime}), ElementsAre(3400, 0, 400));
    Wait(10);
    EXPECT_EQ(slots[3].lastTime, 390);
    // Longer than the 390 seconds left, so the timer has to stop at 0 and not run below it.
    Away(500);
    EXPECT_EQ(slots[3].lastTime, 0);
}

TEST_F(ClocksTest, TheHouseAdAndTheSkillCooldownRunDown) {
    Start().currentSkillCoolTime = 2;
    Wait(1);
    EXPECT_NEAR(user().currentSkillCoolTime, 1, 0.05);
    user().ResetHouseAd();
    // Fixes the draw that the ad depends on, so that it comes after 98 seconds and before 101.
    world->random().Force({1.0});
    Wait(98);
    EXPECT_EQ(user().GetHouseAdType(), HouseAdType::None);
    EXPECT_NEAR(user().currentSkillCoolTime, 0, 0.05);
    Wait(3);
    EXPECT_EQ(user().GetHouseAdType(), HouseAdType::Box);
}

TEST_F(ClocksTest, TheDailyResetComesWithTheFirstStartOfALaterDay) {
    Start().AddGold(5, false);
    user().mRoulletteData.roulletteSpinCount = 3;
    user().mAchieveData.achieveLv.assign(62, 2);
    user().Save(false);
    // A clock set back must not count as a new day either, nor change the stored day.
    for (const char* sameOrEarlier : {"2027-03-03 23:59:00", "2027-03-01 10:00:00"}) {
        device.clock.SetWall(At(sameOrEarlier));
        EXPECT_EQ(Restart().mRoulletteData.roulletteSpinCount, 3);
        EXPECT_EQ(Record("GameLogin_Data"), "2027/3/3");
    }

    device.clock.SetWall(At("2027-03-04 00:00:00"));
    const AchieveData& counters = Restart().mAchieveData;
    EXPECT_EQ(Record(""), "0");
    EXPECT_EQ(Record("GameLogin_Data"), "2027/3/4");
    EXPECT_EQ(counters.dailyGoldAchieveData, 0);
    EXPECT_EQ(counters.goldAchieveData, 5);
    // Of the 62 levels only the last two go back to 1; those before them outlast the day, as does
    // the total of gold.
    EXPECT_THAT(std::span(counters.achieveLv).subspan(59), ElementsAre(2, 1, 1));
}

TEST_F(ClocksTest, TheStampBoardClearsOnItsMondayAndKeepsTheLastDraw) {
    // The last field is the day on which the board clears, a Monday. The field before it, the last
    // draw, has to survive the clearing.
    const std::string filled = "1/0/0/0/0/0/0/0/0#1/0/0/0/0/0/0/0/0#0/1/0#2027/3/3#";
    const std::string cleared = "0/0/0/0/0/0/0/0/0#0/0/0/0/0/0/0/0/0#0/0/0#2027/3/3#";
    const std::pair<const char*, std::string> cases[] = {
        {"2027-03-07 23:59:00", filled + "2027/3/8"},
        {"2027-03-08 00:00:00", cleared + "2027/3/15"},
        {"2027-03-27 12:00:00", cleared + "2027/3/29"},
        {"2027-03-28 12:00:00", cleared + "2027/4/5"},
    };
    for (const auto& [now, expected] : cases) {
        // Each case starts from this one record, and the clock is set before Start because that is
        // when the board is checked.
        WipeDevice();
        SetRecord("AttendData", filled + "2027/3/8");
        device.clock.Set(At(now));
        Start();
        EXPECT_EQ(Record("AttendData"), expected) << now;
    }
}

TEST_F(ClocksTest, TheServerTimeQueryReportsEachOutcome) {
    const std::map<std::string, std::string> dated = {{"date", "Wed, 03 Mar 2027 10:00:00 GMT"}};
    device.http.Answer("http://slow", {.status = 200, .headers = dated}, 2.2);
    device.http.Answer("http://quick", {.status = 200, .headers = dated});
    device.http.Answer("http://silent", {.status = 200, .headers = dated}, 60);
    device.http.Answer("http://gone", {.status = 404, .headers = dated});
    device.http.Answer("http://broken", {.status = 500, .headers = dated});
    device.http.Answer("http://dateless", {.status = 200});
    device.http.Answer("http://garbled", {.status = 200, .headers = {{"date", "Wed, 03 Foo 2027 10:00:00 GMT"}}});
    Start();
    std::string outcome;
    WebServerTime& time = WebServerTime::instance();
    // Outcomes are appended, so an event that fires twice or along with another would show in the
    // text.
    time.SuccessEvent.Connect([&](platform::DateTime now) { outcome += now.ToString(); });
    time.FailEvent.Connect([&] { outcome += "fail"; });
    time.AbortEvent.Connect([&] { outcome += "abort"; });

    const std::pair<std::string, std::string> cases[] = {
        {"slow", "2027-03-03 10:00:02"},
        {"quick", "2027-03-03 10:00:00"},
        {"silent", "abort"},
        {"gone", "fail"},
        {"broken", ""},
        {"dateless", "fail"},
        {"garbled", "fail"},
        {"unknown", "fail"},
    };
    for (const auto& [host, expected] : cases) {
        outcome.clear();
        time.StartRoutine(time.GetTime("http://" + host));
        Wait(1.4);
        // Even the quick answer is not reported this early.
        EXPECT_EQ(outcome, "") << host;
        Wait(9);
        // The slow answer took 2.2 seconds, which are added to the server's 10:00:00 and give
        // 10:00:02. The silent host is given up long before its 60 seconds, and status 500 raises
        // no event at all.
        EXPECT_EQ(outcome, expected) << host;
    }
    // A HEAD request is enough, as only the date header is wanted.
    EXPECT_EQ(device.http.requests[0].method, platform::HttpRequest::Method::Head);
}

}  // namespace
