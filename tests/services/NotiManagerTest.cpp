/*
 * Sets the hatching slots and hearts by hand, sends the game to the background or stops it, and
 * compares the reminders waiting on the virtual device. The clock moves only as the test says, so
 * delivery times can be checked to the second.
 */
#include "services/NotiManager.h"

#include <cmath>

#include "ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class NotiManagerTest : public ServicesTest {
protected:
    void SetUp() override { game.Start(); }

    void Hatch(int slot, int egg, int secondsLeft) {
        user().mAutoHatchDataList[slot].Id = egg;
        user().mAutoHatchDataList[slot].lastTime = secondsLeft;
    }
    /// The id, the seconds from now and the large icon of each waiting reminder.
    std::vector<std::tuple<int, long, std::string>> Waiting() {
        std::vector<std::tuple<int, long, std::string>> waiting;
        // The delivery time is absolute, so it is turned into whole seconds from the present.
        for (const auto& [id, each] : device().notifications.Waiting())
            waiting.emplace_back(id, std::lround(each.deliveryTime.SecondsSince(device().clock.WallNow())),
                                 each.largeIcon);
        return waiting;
    }
};

TEST_F(NotiManagerTest, EachHatchTypeRemindsOfItsLastEggAndComingBackWithdrawsThem) {
    Hatch(0, 211, 100);
    Hatch(1, 211, 400);
    // An Id of 0 is an empty slot: its 900 seconds must not count, or the first reminder would
    // come later than 400.
    Hatch(2, 0, 900);
    Hatch(3, 211, 50);
    game.world().SetBackground(true);
    EXPECT_THAT(Waiting(),
                ElementsAre(FieldsAre(0, 400, "notify_icon_large_02"), FieldsAre(1, 50, "notify_icon_large_02")));

    // Past the 50 seconds but short of the 400, so one reminder is on show and one still waits
    // when the game returns.
    device().clock.Advance(60);
    EXPECT_EQ(device().notifications.Shown().at(0).title, "An egg is ready");
    game.world().SetBackground(false);
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_THAT(device().notifications.Shown(), IsEmpty());
}

TEST_F(NotiManagerTest, RemindersOutliveAQuitAndTheNextStartCancelsThem) {
    // Seven missing hearts at five minutes apiece make the 35 minutes expected below.
    user().mUserData.Heart = user().mUserData.MaxHeart - 7;
    Hatch(3, 211, 50);
    game.Stop();
    EXPECT_THAT(Waiting(), ElementsAre(FieldsAre(0, 35 * 60, "notify_icon_large_01"), FieldsAre(1, 50, testing::_)));
    // The number of reminders is stored with the game's flags, so it is still there in the next
    // run.
    EXPECT_EQ(game.Flag(NotiManager::s_KeyNotiCount), "2");

    game.Start();
    EXPECT_THAT(Waiting(), IsEmpty());
}

}  // namespace
