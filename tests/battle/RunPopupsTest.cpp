/*
 * Tests the windows around a run: the clear reward, the result with its doubling, the paid
 * revival, the pause switches and the item popup. Reward rows are added to the fixture tables
 * first, then StartRun adds the maps that point to them and loads the battle. The windows are
 * opened by direct calls or taps, and the labels are compared with the player's balances after
 * simulated waits. Several tests repeat a call or tap on purpose, to show that a reward or signal
 * comes once.
 */
#include <fmt/format.h>

#include "DisplayTest.h"
#include "battle/BattleSignals.h"
#include "battle/popups/ClearReward.h"
#include "battle/popups/ItemGetPopup.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "player/ConstUtil.h"

using testing::ElementsAre;

namespace {

class RunPopupsTest : public DisplayTest {
protected:
    // One number serves as both the reward id and the monster group id. They live in different
    // tables, so they do not clash.
    static constexpr int kBox = 9000;

    void AddReward(int itemId, int min, int max) {
        tables.Add("ItemBoxReward",
                   fmt::format("ItemID={} RewardItemID={} AmountMin={} AmountMax={}", kBox, itemId, min, max));
    }
    /// A run of one step whose clear reward is `kBox`.
    void StartRun() {
        // Day and night get the same limits and reward, so a test need not care which map the run
        // is on.
        for (const auto& [id, name] : {std::pair{1, "day"}, {2, "night"}}) {
            tables.Add("Map",
                       fmt::format("MapID={} Name={} RegionType=1 Difficulty=1 ReauireMinRank=1 ReauireMaxRank=100 "
                                   "ExploreMin=1 ExploreMax=1 GoldChance=100 ClearRewardItemID={} MonsterGroupID={}",
                                   id, name, kBox, kBox));
        }
        tables.Add("MonsterGroup",
                   fmt::format("MonsterGroupID={} ItemID=11101 RewardItemID=1101 AppearWeight=1", kBox));
        Start();
        // From zero, whatever a test grants can be read off as the whole balance.
        user().mUserData.Gold = 0;
        user().mUserData.Vorna = 0;
        LoadBattle();
    }
    static ResultUIWnd& overlay() { return ResultUIWnd::instance(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < 6; ++row) rows.push_back(Text(fmt::format("Item ({})/bg_letter/value", row)));
        return rows;
    }
    std::string ItemName() { return At<engine::Label>("ItemName").plainText(); }
};

TEST_F(RunPopupsTest, TheClearRewardRollsSixRowsAndGrantsOnlyCurrencyAndExp) {
    AddReward(1, 100, 200);
    for (const int other : {3, 403, 801, 1101}) AddReward(other, 2, 2);
    AddReward(4, 7, 7);
    // The seventh row is the one left out: the first six in table order are kept and then sorted
    // by item id.
    AddReward(2, 5, 5);
    StartRun();
    const UserData before = user().mUserData;

    // The forced 1 brings the gold to the top of its range, 200. The other rows have equal limits
    // and cannot vary.
    game().world().random().Force({1});
    const ClearReward reward = RollClearReward(kBox);
    EXPECT_EQ(reward, (ClearReward{{1, 200}, {3, 2}, {4, 7}, {403, 2}, {801, 2}, {1101, 2}}));
    GrantClearRewardAgain(reward);
    // The roll already paid 200 gold and 7 experience, and granting again pays the same once more.
    // Hearts, items and the monster are listed but never added.
    EXPECT_EQ(user().mUserData.Gold, 400);
    EXPECT_EQ(user().mUserData.Exp, 14);
    EXPECT_EQ(user().mUserData.Vorna, 0);
    EXPECT_EQ(user().mUserData.Heart, before.Heart);
    EXPECT_EQ(user().mMonsterInvenList.size(), 1u);
}

TEST_F(RunPopupsTest, TheResultCountsRowByRowAndAnEarlyAdPaysOnce) {
    AddReward(4, 30, 30);
    AddReward(1, 1500, 1500);
    AddReward(2, 3, 3);
    StartRun();
    GameManager::instance().mGetMonsterCount = 2;
    overlay().ShowResultPopup(true);
    game().Wait(1);
    // After a second the first row is done, the second is between its ends and the later ones have
    // not begun.
    EXPECT_THAT(Rows(), ElementsAre("30", testing::Not(testing::AnyOf("0", "1,500")), "0", "0", "0", "0"));

    overlay().Result2xReward();
    // The second call comes while the rows still count and must not pay again: 30 doubled is 60,
    // where a second bonus would make 90.
    overlay().Result2xReward();
    game().Wait(3);
    // The reward rows double, but the 2 caught monsters in the fifth row are a tally and stay as
    // they are.
    EXPECT_THAT(Rows(), ElementsAre("60", "3,000", "6", "0", "2", "0"));
    EXPECT_EQ(user().mUserData.Exp, 60);
    EXPECT_EQ(user().mUserData.Gold, 3000);
    EXPECT_EQ(user().mUserData.Vorna, 6);
    EXPECT_FALSE(Shown("Popup/Button1"));
    EXPECT_EQ(At("Popup/Button2").position.x, 0);
}

TEST_F(RunPopupsTest, APaidRevivalNeedsThirtyVorna) {
    StartRun();
    MapManager::instance().SpawnMonster(11101, 1);
    overlay().ShowFailPopup(true);
    game().Wait(0.5);
    user().mUserData.Vorna = 29;
    // One short of the price: the message appears, the balance is untouched and the popup stays
    // open for the next try.
    game().Tap("FailPopup/Button1");
    EXPECT_THAT(messages->keys, ElementsAre("UI_Shop_NotEnough_Vorna2"));
    EXPECT_EQ(user().mUserData.Vorna, 29);

    user().mUserData.Vorna = 30;
    game().Tap("FailPopup/Button1");
    EXPECT_EQ(user().mUserData.Vorna, 0);
    EXPECT_FALSE(Shown("ResultUIWnd"));
    // With its window hidden the popup would count as not shown anyway, so its own flag is
    // checked.
    EXPECT_FALSE(At("FailPopup").activeSelf());
}

TEST_F(RunPopupsTest, PauseSwitchesShowTheFlagsAndFlipOncePerSlide) {
    StartRun();
    // Set before the pause popup opens, so the switch must pick up the flag on opening.
    user().bOption[0] = false;
    game().Tap("PauseButton");
    game().Wait(0.5);
    EXPECT_EQ(Text("Option (0)/OptionBtnBack/OptionStateLabel"), "Off");
    EXPECT_EQ(At("Option (0)/OptionBtnBack/OptionBtn").position.x, -40);
    EXPECT_EQ(Text("Option (1)/OptionBtnBack/OptionStateLabel"), "On");

    game().Tap("Option (0)/OptionBtnBack");
    // This tap comes while the first knob is still sliding and is ignored, which is why option 1
    // ends as true.
    game().Tap("Option (1)/OptionBtnBack");
    EXPECT_FALSE(user().bOption[0]) << "the flag waits for the knob";
    game().Wait(0.5);
    EXPECT_THAT(user().bOption, ElementsAre(true, true, true));
    EXPECT_EQ(SpriteName("Option (0)/OptionBtnBack/OptionBtn"), "btn_on");

    game().Tap("ResumeButton");
    EXPECT_FALSE(GameManager::instance().mIngameManager->bPause);
}

TEST_F(RunPopupsTest, AnItemListTakesTurnsUntilASecondShowReplacesIt) {
    Start();
    auto& popup = *Build("Prefabs/Hub/ItemGetPopup").GetComponent<ItemGetPopup>();
    // The name carries its count only when there is more than one: 300 gives a suffix, the single
    // 1102 gives none.
    popup.ShowPopup({1, 1102, 403}, {300, 1, 2}, true, ItemGetPopupType::None);
    EXPECT_EQ(ItemName(), ConstUtil::GetItemName(1) + "x300");
    EXPECT_FALSE(Shown("NameBack/Star"));
    game().Wait(1.7);
    EXPECT_EQ(ItemName(), ConstUtil::GetItemName(1102));
    EXPECT_EQ(SpriteName("NameBack/Star"), "icon_star_y");

    // The list may be halfway through a fade, so the new item must start at full opacity.
    popup.ShowPopup(2, 1, false, ItemGetPopupType::None);
    EXPECT_EQ(At("ItemImg").alpha, 1);
    // Long enough for several turns of the old list, had it still been running.
    game().Wait(4);
    EXPECT_EQ(ItemName(), ConstUtil::GetItemName(2));
}

TEST_F(RunPopupsTest, ClosingAnItemLeadsOnOnlyOnce) {
    StartRun();
    overlay().ShowItemGetPopup(true, 403, 1);
    EXPECT_TRUE(overlay().CheckIsEnableItemGetPopup());
    game().Wait(0.5);
    game().Tap("ItemGetPopup/ConfirmButton");
    EXPECT_FALSE(Shown("ResultUIWnd"));

    int nextEggs = 0;
    BattleSignals::current().hatchRewardClosed.Connect([&] { ++nextEggs; });
    auto& popup = *Build("Prefabs/Hub/ItemGetPopup").GetComponent<ItemGetPopup>();
    popup.ShowPopup(1101, 1, true, ItemGetPopupType::Hatch);
    popup.ClosePopup();
    popup.ClosePopup();  // As a later rank-up does.
    // Two signals would open two further eggs for one closed reward.
    EXPECT_EQ(nextEggs, 1);
}

}  // namespace
