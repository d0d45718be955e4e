/*
 * Follows Vorna from a watched offer to the player's balance. OfferwallTest uses the local
 * offerwall through its page, where the payment comes on closing; SlowOfferwallTest sends the
 * events itself and leaves every spend unanswered until the test emits the result. Gained compares
 * with the balance at SetUp, also after the game has been restarted within a test.
 */
#include "ServicesTest.h"
#include "services/OfferwallMgr.h"
#include "services/offerwall/LocalOfferwall.h"

namespace {

using enum OfferwallEvent::Type;
using testing::ElementsAre;
using testing::IsEmpty;

class OfferwallTest : public ServicesTest {
protected:
    void SetUp() override {
        game.Start();
        mVornaAtStart = user().mUserData.Vorna;
    }
    int Gained() const { return user().mUserData.Vorna - mVornaAtStart; }
    void Open() {
        OfferwallMgr::instance().ShowOfferwall();
        game.Wait(0.5);
    }
    void Watch(const std::string& offer) {
        game.Tap(offer + "/TakeButton");
        game.Wait(5.1);
    }

private:
    int mVornaAtStart = 0;
};

TEST_F(OfferwallTest, AWatchedOfferPaysOnceADayWhenThePageCloses) {
    Open();
    game.Tap("Lands/TakeButton");
    // The first press leaves the ad early, the second closes the page; with nothing earned there
    // is no message.
    game.Back();
    game.Back();
    EXPECT_THAT(messages->keys, IsEmpty());

    Open();
    Watch("Lands");
    EXPECT_EQ(Gained(), 0);
    game.Tap("OfferPage/Sheet/CloseButton");
    EXPECT_EQ(Gained(), 2);
    EXPECT_THAT(messages->keys, ElementsAre("UI_Shop_OfferWall_Paid"));

    // Only the wall clock moves here and the offer stays closed. It opens again below, after a day
    // has really been spent away.
    device().clock.SetWall(device().clock.WallNow().AddDays(1));
    Open();
    EXPECT_FALSE(game.IsVisible("Lands/TakeButton"));
    game.Back();
    EXPECT_EQ(Gained(), 2);

    game.Away(24 * 3600);
    Open();
    EXPECT_TRUE(game.IsVisible("Lands/TakeButton"));
}

TEST_F(OfferwallTest, ABalanceThatWasNotRedeemedSurvivesAKill) {
    Open();
    Watch("Evolution");
    // No orderly stop and no closing of the page, so the earned balance must already be stored.
    game.Kill();
    game.Start();
    Open();
    game.Back();
    EXPECT_EQ(Gained(), 1);
}

/// A service that leaves its spends for the test to answer.
class SlowOfferwallTest : public OfferwallTest {
protected:
    struct SlowWall : LocalOfferwall {
        using LocalOfferwall::LocalOfferwall;
        // Only noted down: no answer follows, so the manager keeps waiting for the spend.
        void SpendCurrency(int amount) override { spends.push_back(amount); }
        void CompleteActionRequest(const std::string& id) override { completed.push_back(id); }
        std::vector<int> spends;
        std::vector<std::string> completed;
    };

    void Provide(engine::World& world) override { world.Provide<Offerwall>(wall = std::make_shared<SlowWall>(world)); }
    void Balance(int amount, const std::string& currency = "Vorna") {
        wall->events.Emit({BalanceResponse, nullptr, currency, amount});
    }

    std::shared_ptr<SlowWall> wall;
};

TEST_F(SlowOfferwallTest, VornaIsGrantedOnceAndOnlyWhenTheSpendHasSucceeded) {
    Balance(25);
    // After a failure nothing is paid, but the next balance must be able to start a new spend.
    wall->events.Emit({SpendFailure});
    EXPECT_EQ(Gained(), 0);
    EXPECT_THAT(messages->keys, IsEmpty());

    Balance(25);
    // Arrives while a spend is open and starts no other: `spends` holds one 25 from before the
    // failure and one from after it.
    Balance(25);
    wall->events.Emit({SpendResponse});
    // A repeated success finds no spend open, so the gain stays at 25 and does not become 50.
    wall->events.Emit({SpendResponse});
    EXPECT_THAT(wall->spends, ElementsAre(25, 25));
    EXPECT_EQ(Gained(), 25);
}

TEST_F(SlowOfferwallTest, NothingElseGrants) {
    Balance(0);
    Balance(25, "Shells");
    // The request is confirmed to the service by its id, though its amount of 5 is not paid out.
    wall->events.Emit({.type = RewardRequest, .amount = 5, .requestId = "r1"});
    wall->events.Emit({EarnedCurrency, nullptr, "Vorna", 5});
    EXPECT_THAT(wall->spends, IsEmpty());
    EXPECT_THAT(wall->completed, ElementsAre("r1"));
    EXPECT_EQ(Gained(), 0);
}

}  // namespace
