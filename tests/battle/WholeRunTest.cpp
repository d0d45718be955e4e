/*
 * Plays exploration runs on the driven game and compares the screens with the user's data. A test
 * first brings the game into town or into a battle, then alternates between starting a step with
 * Explore and waiting for the battle state that ends it. Where an outcome must be certain, the
 * test writes hearts, currency or wounds straight into the live objects. Two of the tests end by
 * killing and starting the game again, so that their last checks read what was saved and not what
 * was still in memory.
 */
#include "RunTest.h"
#include "core/ui/Dialogs.h"
#include "data/TableError.h"
#include "engine/ui/Label.h"
#include "playtest/Screen.h"

using testing::ElementsAre;

namespace {

class WholeRun : public RunTest {
protected:
    /// The number that the label at this path shows, without its separators and marks.
    int Shown(const std::string& target) {
        // A target that is not on the screen makes at(0) throw, so a missing label fails the test
        // and does not pass as some number.
        std::string text =
            playtest::Screen(game().world()).Find(target).at(0).object->GetComponent<engine::Label>()->plainText();
        // With everything but digits gone, "+1,234" reads as 1234. A minus sign is lost too, and a
        // text without digits makes stoi throw.
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        return std::stoi(text);
    }
    void Restart() {
        game().Kill();
        game().Start();
        game().Until("\"Touch To Start\"");
    }
    // Wounds the first teamSize allies and returns half a second after the popup came up, when
    // callers tap its buttons.
    void LoseTheBattle(int teamSize) {
        for (int slot = 0; slot < teamSize; ++slot) Wound(ally(slot), 1000);
        game().Until("FailPopup");
        game().Wait(0.5);
    }
};

TEST_F(WholeRun, AWonRunOfAllFourStepsSavesWhatTheScreensSaid) {
    // The least and the greatest amount are both 6, so the gift is known beforehand and the
    // material check at the end can name it. The rows with a range leave their amounts open; the
    // test reads its results off the popup instead.
    tables.Add("ItemBox", "ItemID=911 BoxType=2")
        .Add("ItemBoxReward", "ItemID=911 RewardItemID=801 AmountMin=6 AmountMax=6 AppearChance=1")
        .Add("ItemBoxReward", "ItemID=110001 RewardItemID=1 AmountMin=100 AmountMax=2000")
        .Add("ItemBoxReward", "ItemID=110001 RewardItemID=2 AmountMin=1 AmountMax=9")
        .Add("ItemBoxReward", "ItemID=110001 RewardItemID=4 AmountMin=1 AmountMax=9");
    EnterTown();
    // This has to be a copy: the run changes the user's data and the restart loads it again, while
    // the checks need the old values.
    const UserData before = user().mUserData;
    user().exploreBonusGold = 0.5f;
    SetOff();

    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    EXPECT_EQ(game().device().audio.music, "Battle");
    wild().mRunWayHp = 0;
    while (run().GetCurrentState() == eBattleState::Battle) game().Tap(kOnTheMonster);
    WaitFor(eBattleState::Idle);
    EXPECT_EQ(game().device().audio.music, "Zone_Grass");
    // Taken after the fight, which may have cost health. The saved record must hold this same
    // value after the restart.
    const int hp = ally(0).mHp;

    Explore(ExploreType::GiftBox);
    game().Until("ItemGetPopup");
    // The long wait shows that the popup does not close by itself: the state is still Gift until
    // the button is tapped.
    game().Wait(10);
    EXPECT_EQ(run().GetCurrentState(), eBattleState::Gift);
    game().Tap("ItemGetPopup/ConfirmButton");
    WaitFor(eBattleState::Idle);

    Explore(ExploreType::None);
    WaitFor(eBattleState::Idle);
    EXPECT_EQ(user().mUserData.Gold - before.Gold, 105) << "the third step is by night, and has the bonus";

    Explore(ExploreType::Egg);
    WaitFor(eBattleState::EggBattle);
    while (run().GetCurrentState() == eBattleState::EggBattle) game().Shake();
    game().Until("ResultPopup");
    game().Wait(6);
    std::vector<int> rows;
    for (int row = 0; row < 6; ++row) rows.push_back(Shown("Item (" + std::to_string(row) + ")/bg_letter/value"));
    game().Tap("ResultPopup/Popup/Button2");
    game().Wait(2);

    Restart();
    const UserData& after = user().mUserData;
    // Exp and gold that came outside the popup are taken off first: 3 + 3 + 5 + 5 = 16 exp, and
    // the 105 gold checked above. If exp grew by 56 over the run, the first row must have said 40.
    EXPECT_THAT(rows, ElementsAre(after.Exp - before.Exp - (3 + 3 + 5 + 5), after.Gold - before.Gold - 105,
                                  after.Vorna - before.Vorna, user().mEggInvenList.size(), 1, 1));
    EXPECT_GE(rows[3], 1);
    EXPECT_EQ(before.Heart - after.Heart, 4);
    EXPECT_EQ(user().mMonsterInvenList.size(), 2u);
    EXPECT_EQ(record(0).Hp, hp);
    EXPECT_THAT(user().mMaterialInvenList, ElementsAre(testing::FieldsAre(testing::_, 801, 6)));
    // Counts finished runs and not steps: four steps make 1 here, and the lost run in the next
    // test leaves it at 0.
    EXPECT_EQ(user().mAchieveData.exploreCountData[RegionType::Grassland], 1);
}

// Loses the same battle three times and takes another button of the popup each time, so the order
// of the blocks matters: the currency given at the start must be used up by the end.
TEST_F(WholeRun, ALostBattleGoesOnAfterEitherRevivalOrEndsAtHome) {
    EnterQuietBattle(2);
    user().mUserData.Vorna = 30;
    // Leaves the foe at 900, which shows after the first revival that the same fight goes on and
    // no new one has begun.
    Wound(wild(), 100);
    LoseTheBattle(2);
    game().Tap("FailPopup/Button1");
    EXPECT_EQ(run().GetCurrentState(), eBattleState::Battle);
    EXPECT_THAT(run().mAllyMonsterIndexList, ElementsAre(0, 1));
    EXPECT_THAT((std::array{ally(1).mHp, record(1).Hp, wild().mHp}), ElementsAre(1000, 1000, 900));

    LoseTheBattle(2);
    game().Tap("FailPopup/Button2");
    WaitFor(eBattleState::Battle);
    EXPECT_THAT(run().mAllyMonsterIndexList, ElementsAre(0, 1));
    // This revival gives back 200 health where the first gave 1000. The ally in the battle and its
    // saved record must agree.
    EXPECT_THAT((std::array{ally(1).mHp, record(1).Hp}), ElementsAre(200, 200));

    LoseTheBattle(2);
    game().Tap("FailPopup/Button3");
    game().Wait(2);
    Restart();
    EXPECT_EQ(user().mUserData.Vorna, 0);
    EXPECT_TRUE(record(0).Die && record(1).Die);
    EXPECT_EQ(user().mAchieveData.exploreCountData[RegionType::Grassland], 0);
}

TEST_F(WholeRun, APartyThatFallsWithItsFoeCatchesItOnceAndSkipsNoStep) {
    EnterQuietBattle();
    // At once, while it is still being caught; and in the very frame in which the battle ends.
    for (const bool lastFrame : {false, true}) {
        user().mUserData.Vorna = 30;
        // The step number is one higher in the second pass, so the catch count compared with it
        // must rise by exactly one too. A foe caught twice or a skipped step breaks one of the two
        // checks.
        const int step = MapManager::instance().currentExploreCount;
        // The foe must fall before the party. In the second pass the game then moves frame by
        // frame, so that the party is struck in the very frame in which the foe reaches Die.
        Wound(wild(), 1'000'000);
        while (lastFrame && wild().GetCurrentState() != eMonsterState::Die) game().Step();
        ally(0).mBaseDodgeRate = 0;
        LoseTheBattle(1);
        game().Tap("FailPopup/Button1");
        // Touches the beaten foe once more after the revival, which must not count as another
        // catch.
        game().Tap(kOnTheMonster);
        WaitFor(eBattleState::Idle);
        EXPECT_EQ(MapManager::instance().currentExploreCount, step + 1);
        EXPECT_EQ(GameManager::instance().mGetMonsterCount, step);
        Explore(ExploreType::Monster);
        WaitFor(eBattleState::Battle);
    }
}

TEST_F(WholeRun, AStepSpendsWhatHeartsThereAreAndTheRouletteComesOnceFromTheSecondStep) {
    // Stands in for the real dialogs and counts the offers, so no popup opens to hold up the
    // steps.
    struct RouletteCounter : Dialogs {
        void ShowRoullettePopup() override { ++offers; }
        int offers = 0;
    };
    EnterTown();
    SetOff();
    const auto dialogs = std::make_shared<RouletteCounter>();
    game().world().Provide<Dialogs>(dialogs);
    user().SetDifficulty(2);
    user().mUserData.Heart = 4;
    user().mUserData.lastTime = User::heartFillTime;
    user().mRoulletteData.roulletteSpinCount = 0;
    std::vector<std::pair<int, int>> heartsAndOffers;
    for (int step = 1; step <= 3; ++step) {
        Explore(ExploreType::None);
        game().Wait(4.5);
        // The same draw is forced in all three steps, yet the offer comes in the second alone:
        // neither the first step nor a repeat may bring it.
        random().Force({0});
        WaitFor(eBattleState::Idle);
        heartsAndOffers.emplace_back(user().mUserData.Heart, dialogs->offers);
    }
    // A step costs three hearts at this difficulty: 4 becomes 1, the next step takes the one that
    // is left, and the third goes ahead with none. The count stops at 0.
    EXPECT_THAT(heartsAndOffers, ElementsAre(std::pair(1, 0), std::pair(0, 1), std::pair(0, 1)));
    EXPECT_EQ(user().mRoulletteData.roulletteSpinCount, 1);
}

TEST_F(WholeRun, AMissingMapRowIsNamed) {
    EnterTown();
    SetOff();
    user().SetDungeon(2);
    EXPECT_THAT([] { MapManager::instance().SetMap(); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr("no day row for RegionType 2")));
}

}  // namespace
