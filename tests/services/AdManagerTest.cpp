/*
 * Asks AdManager for rewarded ads and checks what comes out on the AdRewards signal. LocalAdsTest
 * replaces the listeners on that signal with a recorder, so a test reads the type and index of
 * what was earned. AdManagerTest adds a primary service driven by hand: `ready` holds a request
 * back, `shown` tells which placements were reached, and `end` delivers the result when the test
 * chooses.
 */
#include "services/AdManager.h"

#include "ServicesTest.h"
#include "services/ads/LocalAds.h"
#include "services/analytics/LocalAnalytics.h"

namespace {

using enum RewardVideoType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A primary service that needs the network, and whose ads end when and how the test says.
struct ScriptedAds : PromotionAds {
    using PromotionAds::PromotionAds;
    bool NeedsNetwork() const override { return true; }
    bool IsReady(const std::string&) const override { return ready; }
    // Keeps the callback instead of calling it, so the ad stays open until the test calls `end`. A
    // later Show replaces it; calling `end` before the first one throws std::bad_function_call.
    void Show(const std::string& placement, std::function<void(AdResult)> onResult) override {
        shown.push_back(placement);
        end = onResult;
    }

    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(AdResult)> end;
};

class LocalAdsTest : public ServicesTest {
protected:
    void SetUp() override {
        game.Start();
        auto& rewards = game.world().Slot<AdRewards>().earned;
        // With the other listeners gone, a reward is recorded here and has no further effect on
        // the player.
        rewards.DisconnectAll();
        rewards.Connect([this](RewardVideoType type, int index) { earned.emplace_back(type, index); });
    }
    void Ask(int index, RewardVideoType type) {
        AdManager::instance().AD_Show(index, type);
        game.Wait(0.1);
    }
    bool AskingWasReported() {
        const auto events = platform::ReadFile(device().files.StorageFolder() / LocalAnalytics::kFile);
        return events.value_or("").find("watch_ads") != std::string::npos;
    }

    std::vector<std::pair<RewardVideoType, int>> earned;
};

class AdManagerTest : public LocalAdsTest {
protected:
    void Provide(engine::World& world) override {
        world.Provide<PrimaryAds>(ads = std::make_shared<ScriptedAds>(world));
    }

    std::shared_ptr<ScriptedAds> ads;
};

TEST_F(LocalAdsTest, EveryPromotionPaysAfterFiveSecondsWithoutANetworkAndInAPausedGame) {
    device().system.online = false;
    for (std::size_t watched = 0; watched < 3; ++watched) {
        Ask(0, ResultReward);
        game.world().timeScale = 0;
        // Ask has already waited 0.1 seconds, so the two checks fall at 4.8 and 5.2, on either
        // side of the five.
        game.Wait(4.7);
        EXPECT_EQ(earned.size(), watched);
        game.Wait(0.4);
        EXPECT_EQ(earned.size(), watched + 1);
        EXPECT_FALSE(game.IsVisible("Promotion"));
    }
}

TEST_F(LocalAdsTest, ASkippedPromotionPaysNothing) {
    Ask(0, ResultReward);
    game.Tap("Promotion/SkipButton");
    Ask(0, ResultReward);
    game.Back();
    EXPECT_FALSE(game.IsVisible("Promotion"));
    // Longer than a whole promotion, so a reward still pending after the skip or the back key
    // would arrive by now.
    game.Wait(6);
    EXPECT_THAT(earned, IsEmpty());
}

TEST_F(AdManagerTest, OfflineThereIsOnlyTheMessage) {
    device().system.online = false;
    Ask(0, ResultReward);
    EXPECT_THAT(messages->keys, ElementsAre("UI_Error_Disconnect_Internet"));
    EXPECT_THAT(ads->shown, IsEmpty());
    EXPECT_FALSE(AskingWasReported());
}

TEST_F(AdManagerTest, AnUnknownTypeIsReportedButAsksForNoAd) {
    Ask(0, static_cast<RewardVideoType>(9));
    EXPECT_TRUE(AskingWasReported());
    EXPECT_THAT(ads->shown, IsEmpty());
}

TEST_F(AdManagerTest, TheLatestRequestWinsAndOnlySomeTypesKeepTheirIndex) {
    ads->ready = false;
    Ask(5, InfoReward);
    Ask(3, TownReward);
    // This request brings no index and TownReward's 3 was not stored, so the reward below carries
    // the 5 left by InfoReward.
    AdManager::instance().AD_Show(RevivalReward);
    ads->ready = true;
    game.Wait(1);
    EXPECT_THAT(ads->shown, ElementsAre("revival"));
    ads->end(AdResult::Finished);
    // The second end of the same ad must not pay again.
    ads->end(AdResult::Finished);
    EXPECT_THAT(earned, ElementsAre(Pair(RevivalReward, 5)));
}

TEST_F(AdManagerTest, GivesUpOnAnAdThatIsNotReadyInHalfAMinute) {
    // The counts run on, as `shown` is never cleared: after 29 seconds the ad still opens and
    // makes one, after 42 the request has lapsed and it stays at one.
    for (const auto& [delay, shown] : {std::pair{29, 1u}, {42, 1u}}) {
        ads->ready = false;
        Ask(0, ResultReward);
        game.Wait(delay);
        ads->ready = true;
        game.Wait(1);
        EXPECT_EQ(ads->shown.size(), shown) << delay;
    }
}

TEST_F(AdManagerTest, AFailedAdGivesWayToTheFallbackWhichPaysTheSameReward) {
    Ask(0, InfoReward);
    ads->end(AdResult::Failed);
    game.Wait(1);
    game.Tap("Promotion/SkipButton");
    EXPECT_THAT(earned, IsEmpty());

    Ask(0, InfoReward);
    ads->end(AdResult::Failed);
    game.Wait(5.1);
    EXPECT_THAT(earned, ElementsAre(Pair(InfoReward, 0)));
}

TEST_F(AdManagerTest, AnAdThatOutlastsWhatItWasForPaysNothing) {
    const int kind = user().mMonsterInvenList[0].Id;
    AutoHatch_Data& slot = user().mAutoHatchDataList[1];
    const struct {
        const char* change;
        RewardVideoType type;
        std::function<void()> meanwhile;
        bool pays = false;
    } cases[] = {
        {"a twin moves into the monster's place", InfoReward, [&] { user().SellMonster(1); }},
        {"the monster evolves", InfoReward, [&] { ++user().mMonsterInvenList[1].Id; }},
        {"the monster recovers a little", InfoReward, [&] { --user().mMonsterInvenList[1].Hp; }, true},
        {"the slot is emptied", AutoHatch, [&] { slot.Id = 0; }},
        {"a like egg is put into the slot", AutoHatch, [&] { ++slot.Second; }},
        {"the slot counts down", AutoHatch, [&] { --slot.lastTime; }, true},
        {"the scene ends", ResultReward, [&] { game.world().LoadScene("EmptyScene"); }},
    };
    for (const auto& each : cases) {
        // Two of a kind, so that selling the monster at index 1 leaves one with the same Id in its
        // place; comparing the Id alone would not notice. The scene change stands last in the
        // table, since it takes the game out of the scene the other cases need.
        user().AddMonster(kind, 1);
        user().AddMonster(kind, 1);
        slot.Id = 211;
        slot.Stamp(device().clock.SteadyNow());
        earned.clear();
        Ask(1, each.type);
        each.meanwhile();
        ads->end(AdResult::Finished);
        EXPECT_EQ(earned.size(), each.pays) << each.change;
    }
}

}  // namespace
