/*
 * Drives the egg hatching screens through a simulated game, with taps, shakes and drags, then
 * compares HatchManager with the lists held by the user. HatchTest prepares the eggs and leads
 * from the egg inventory to the hatching screen and on to the reward popup. AutoHatchTest reuses
 * those steps for the timed slots, which run on while the game is closed. Eggs are named by their
 * position in the list, so an egg that hatches shifts the ones behind it. Killing the game and
 * starting again in town shows what was really saved.
 */
#include <map>

#include "collection/CollectionScreens.h"
#include "collection/hatch/AutoHatch.h"
#include "collection/hatch/HatchAllyMonster.h"
#include "collection/hatch/HatchManager.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Sprite.h"
#include "player/records/InvenEntries.h"
#include "playtest/Town.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class HatchTest : public CollectionScreens {
protected:
    static HatchManager& hatch() { return HatchManager::instance(); }
    static auto& eggs() { return user().mEggInvenList; }

    /// Eight eggs, and a team of one that is too faint to hit them.
    void SetUp() override {
        CollectionScreens::SetUp();
        OwnMonsters(1, kSprout, 10);
        monsters()[0].Hp = 0;
        eggs().clear();
        for (int count = 0; count < 8; ++count) user().AddEgg(kEgg);
    }

    // The cells are tapped in the order given, and that order becomes the hatching queue. The
    // final second lets the hatching screen open before a test touches the egg.
    void StartHatching(std::initializer_list<int> cells) {
        hub().ShowEggInven(false);
        Settle();
        TapCells(cells);
        TapYes();
        game.Wait(1);
    }
    void TouchEgg() { game.Tap("HatchPopup/EggImg"); }
    // The popup must have settled before its button is tapped, and the last second gives the next
    // egg or screen time to appear.
    void DismissReward() {
        game.Until("ItemGetPopup", 2.2);
        Settle();
        game.Tap("ItemGetPopup/ConfirmButton");
        game.Wait(1);
    }
};

TEST_F(HatchTest, EachKindOfHitWearsTheEggDownAndTheDamageStays) {
    // The player's own hits deal a fifth of the team's power: a touch takes 5 / 5 = 1, a shake 150
    // / 5 = 30, and one swipe hit 50 / 5 = 10.
    monsters()[0].TouchPower = 5;
    monsters()[0].SwipePower = 50;
    monsters()[0].ShakePower = 150;
    // Halving the stored Hp makes the gauge start at 0.5 and shows that an egg resumes from its
    // earlier damage.
    const int start = eggs()[0].Hp /= 2;
    StartHatching({0});
    EXPECT_NEAR(Find("EggLine").GetComponent<engine::Sprite>()->fillAmount, 0.5, 0.01);

    // This tap lands beside the egg and must cost it nothing.
    game.Tap(engine::Vec2{300, 200});
    EXPECT_EQ(hatch().Hp, start);
    TouchEgg();
    EXPECT_EQ(hatch().Hp, start - 1);
    game.Shake();
    EXPECT_EQ(hatch().Hp, start - 31);
    // A drag may hit more than once, so the test asks for some loss in steps of 10 and not for one
    // exact figure.
    game.Drag({-330, -200}, {0, -200}, 0.1);
    const int left = hatch().Hp;
    EXPECT_LT(left, start - 31);
    EXPECT_EQ((start - 31 - left) % 10, 0);

    game.Back();
    // Damage that arrives after the screen has closed must not reach the egg: after the restart it
    // still has the Hp it was left with.
    hatch().Damage(1000);
    game.Kill();
    playtest::StartInTown(game);
    StartHatching({0});
    EXPECT_EQ(hatch().Hp, left);
}

TEST_F(HatchTest, TheQueueFollowsItsEggsAsTheyBreakAndThenLeadsBack) {
    eggs()[2].Hp = 1;
    eggs()[5].Hp = 0;
    eggs()[1].Hp = 1;
    // Once egg 2 breaks and leaves the list, old position 5 becomes 4 while 1 stays, so the queue
    // reads 4, 1.
    StartHatching({2, 5, 1});
    TouchEgg();
    EXPECT_THAT(hatch().invenHatchList, ElementsAre(4, 1));
    // A shake during the burst must not hatch anything more: the count stays at the first monster
    // plus one.
    game.Shake();
    EXPECT_THAT(monsters(), SizeIs(2));

    for (int egg = 0; egg < 2; ++egg) {
        DismissReward();
        TouchEgg();
    }
    DismissReward();
    EXPECT_TRUE(Says("UI_SelectEgg_Tip"));
    EXPECT_THAT(monsters(), SizeIs(4));
    EXPECT_THAT(eggs(), SizeIs(5));
    // Full Hp on the five eggs left proves that the three weakened ones were removed, and not
    // their neighbours.
    EXPECT_THAT(eggs(), testing::Each(testing::Field(&Egg_InvenData::Hp, ConstUtil::GetEggMaxHp(kEgg))));
    EXPECT_EQ(user().mAchieveData.hatchEggCountData[1], 3);
}

TEST_F(HatchTest, TheLastSlotWaitsItsTurnAsInARun) {
    // Just the last slot is filled, so its delay must come from its place in the team and not from
    // the number of members.
    team() = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, 0};
    monsters()[0].Hp = 1;
    hub().ShowEggInven(false);
    Settle();
    TapCells({0});
    TapYes();
    const auto spawned = [this] { return hatch().mAllyMonsterList.size() == 5 && hatch().mAllyMonsterList[4]->bSpawn; };
    // Stepping by frames catches the delay as the member appears. StartHatching would already have
    // let a second pass.
    for (int frame = 0; frame < 120 && !spawned(); ++frame) game.Step();
    ASSERT_TRUE(spawned());
    EXPECT_NEAR(hatch().mAllyMonsterList[4]->fStartDelay, 0.8, 0.02);
}

TEST_F(HatchTest, AMemberHitsWithItsWholePowerUntilTheScreenCloses) {
    // Replaces the fainted monster from SetUp with one that can fight.
    OwnMonsters(1);
    // With 7 for all three powers, any kind of hit by the member takes 7, so the total must divide
    // by 7. A fifth, as for the player's hits, would not.
    monsters()[0].TouchPower = monsters()[0].SwipePower = monsters()[0].ShakePower = 7;
    team() = {kEmptySlot, kEmptySlot, 0, kEmptySlot, kEmptySlot};
    const int whole = eggs()[0].Hp;
    StartHatching({0});
    game.Wait(5);
    // The list holds team slots, not inventory positions: the member is monster 0 but stands in
    // slot 2.
    EXPECT_THAT(hatch().mAllyMonsterIndexList, ElementsAre(2));
    game.Back();
    const int dealt = whole - eggs()[0].Hp;
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(dealt % 7, 0);
    game.Wait(5);
    EXPECT_EQ(whole - eggs()[0].Hp, dealt);
}

TEST_F(HatchTest, LeavingWhileAnEggBurstsShowsItsMonsterAndSparesTheNextEgg) {
    eggs()[0].Hp = 1;
    StartHatching({0, 1});
    TouchEgg();
    // The egg is already broken here, so its monster must still be handed over, while egg 1 stays
    // in the inventory and no overlay opens again.
    game.Back();
    DismissReward();
    game.Wait(3);
    EXPECT_FALSE(hub().HasOverlay());
    EXPECT_TRUE(Says("UI_SelectEgg_Tip"));
    EXPECT_THAT(monsters(), SizeIs(2));
    EXPECT_THAT(eggs(), SizeIs(7));
}

class AutoHatchTest : public HatchTest {
protected:
    static constexpr AutoHatchType kKind = AutoHatchType::NewHatch;

    // The slots of one type lie together in the list, so this index is the first slot of the
    // second group, the one behind HatchBox (0) for kKind.
    static AutoHatch_Data& slot() { return user().mAutoHatchDataList[kAutoHatchSlotsPerType]; }
    // The hatching time comes from the item's table row, so the tests follow a change of that
    // data.
    static int HatchSeconds() {
        return static_cast<int>(Tables().mUseItemTable.Require(AutoHatchItemId(kKind)).ParameterValue_1);
    }

    void OpenSlots() {
        hub().ShowAutoHatchPopup(kKind);
        Settle();
    }
    void PlaceEgg() {
        user().AddUseItem(AutoHatchItemId(kKind), 1);
        OpenSlots();
        game.Tap("HatchBox (0)/Box/Plus");
        Settle();
        TapCells({0});
        TapYes();
        Settle();
    }
    // The time must pass between the kill and the new start, so that the countdown has to catch up
    // from what was saved.
    void RestartAfter(int seconds) {
        game.Kill();
        game.Away(seconds);
        playtest::StartInTown(game);
        OpenSlots();
    }
};

TEST_F(AutoHatchTest, AnEggHatchesWhileTheGameIsClosedAndNeedsRoomToBeCollected) {
    PlaceEgg();
    EXPECT_TRUE(Says("UseItem_AutoHatch_02"));
    EXPECT_THAT(eggs(), SizeIs(7));
    // PlaceEgg hands out a single item and the first egg used it up, so a second box has to be
    // refused.
    game.Tap("HatchBox (1)/Box/Plus");
    ExpectMessage("UI_Error_NotEnough_AutoHatch");

    RestartAfter(HatchSeconds());
    EXPECT_EQ(Text("HatchBox (0)/TimeLabel"), "00:00");
    // One monster is owned, so a capacity of 1 is full and the egg must stay in its slot. Raising
    // it to 2 makes room.
    user().mUserData.MonsterInvenCount = 1;
    game.Tap("HatchBox (0)/Button");
    ExpectMessage("UI_Inventory_Max_Tip_01");
    ++user().mUserData.MonsterInvenCount;
    game.Tap("HatchBox (0)/Button");
    game.Until("ItemGetPopup", 1);

    // Restarting while the reward popup is still open shows that collecting is saved at once and
    // does not wait for the confirmation.
    RestartAfter(0);
    EXPECT_EQ(slot().Id, 0);
    EXPECT_THAT(monsters(), SizeIs(2));
    EXPECT_EQ(user().mAchieveData.hatchEggCountData[1], 1);
}

TEST_F(AutoHatchTest, AnAdFinishesOneEggOnly) {
    PlaceEgg();
    game.Tap("HatchBox (0)/Button");
    // The ad ends the countdown at some point, so this polls once a second and gives up after 30.
    for (int second = 0; second < 30 && slot().lastTime > 0; ++second) game.Wait(1);
    Settle();
    game.Tap("HatchBox (0)/Button");
    DismissReward();

    PlaceEgg();
    RestartAfter(60);
    // The second egg must count down from the full time, less the 60 seconds away, without
    // profiting from the ad that finished the first.
    EXPECT_NEAR(slot().lastTime, HatchSeconds() - 60, 15);
}

TEST_F(AutoHatchTest, EachKindCountsDownFromItsOwnBoxBeforeAndAfterARestart) {
    // Finds the first slot of a kind by its type, whatever the order of the list.
    const auto slotOf = [](AutoHatchType kind) -> AutoHatch_Data& {
        return *std::ranges::find(user().mAutoHatchDataList, kind, &AutoHatch_Data::HatchType);
    };
    std::map<AutoHatchType, int> placed;
    for (const AutoHatchType kind : {AutoHatchType::OldHatch, AutoHatchType::NewHatch}) {
        user().AddUseItem(AutoHatchItemId(kind), 1);
        hub().ShowAutoHatchPopup(kind);
        Settle();
        game.Tap("HatchBox (0)/Box/Plus");
        Settle();
        TapCells({0});
        TapYes();
        Settle();
        placed[kind] = slotOf(kind).lastTime;
    }
    // The two times must differ, or a mix-up of the kinds would go unnoticed below.
    EXPECT_NE(placed[AutoHatchType::OldHatch], placed[AutoHatchType::NewHatch]);
    RestartAfter(0);
    for (const auto& [kind, seconds] : placed) EXPECT_NEAR(slotOf(kind).lastTime, seconds, 5);
}

TEST_F(AutoHatchTest, WithoutAFreeSlotTheEggAndTheItemStay) {
    // Fills the slots of this kind and leaves those of the other kind free, so a free slot of the
    // wrong kind must not be taken either.
    for (AutoHatch_Data& taken : user().mAutoHatchDataList) taken.Id = taken.HatchType == kKind ? kEgg : 0;
    user().AddUseItem(AutoHatchItemId(kKind), 1);
    hatch().eAutoHatchType = kKind;
    hatch().AddEgg(0);
    PlaceAutoHatchEgg();
    EXPECT_THAT(eggs(), SizeIs(8));
    EXPECT_TRUE(CheckAutoHatchItem(kKind));
}

}  // namespace
