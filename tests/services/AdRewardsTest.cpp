/*
 * Plays the whole game up to the buttons that offer an ad, watches the ad, and checks what the
 * player then holds and sees. SetUp starts in the town; SetOut moves on to the battle scene, where
 * PlayUntil keeps the run going until the wanted state or object turns up. Watch then taps the
 * button and sits through the promotion. The tests write straight into the player's data
 * beforehand, so that the numbers and the outcome of a fight are known.
 */
#include <gmock/gmock.h>

#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/Dialogs.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "playtest/Screen.h"
#include "playtest/Town.h"
#include "town/house/TownAd.h"
#include "town/hub/PopupUIWnd.h"

namespace {

/// The rewards whose buttons a script cannot count on meeting, each earned in the whole game.
class AdRewardsTest : public testing::Test {
protected:
    void SetUp() override { StartInTown(game); }

    static User& user() { return User::instance(); }
    // Follows mIngameManager without a check, so call it only once SetOut has brought up the
    // battle scene.
    static IngameManager& run() { return *GameManager::instance().mIngameManager; }

    void Watch(std::string_view button) {
        game.Wait(1);
        game.Tap(button);
        game.Until("Promotion", 1);
        // Just past the promotion's five seconds, so the reward has been given when this returns.
        game.Wait(5.1);
    }
    void SetOut() {
        user().SetDungeon(1);
        SceneChangeManager::instance().LoadScene("GameScene");
        game.Until("ExploreButton");
        run().bUseRoullette = true;
    }
    /// Walks on and strikes at whatever turns up, until `done`.
    void PlayUntil(const std::function<bool()>& done) {
        for (int beat = 0; !done(); ++beat) {
            // At half a second a beat this gives up after 1500 seconds of game time. The assertion
            // leaves only this method: the test is marked as failed, but its next lines still run.
            ASSERT_LT(beat, 3000);
            if (game.IsVisible("ItemGetPopup/ConfirmButton")) {
                game.Tap("ItemGetPopup/ConfirmButton");
            } else if (game.IsVisible("ExploreButton")) {
                game.Tap("ExploreButton");
            } else if (run().GetCurrentState() == eBattleState::EggBattle) {
                game.Shake();
            }
            game.Wait(0.5);
        }
    }
    void PlayUntil(std::string_view target) {
        PlayUntil([&] { return game.IsVisible(target); });
    }

    playtest::Driver game{{.device = {}}};
};

TEST_F(AdRewardsTest, TheResultIsPaidASecondTime) {
    Monster_InvenData& hero = user().mMonsterInvenList[0];
    // Strong enough to win, with health that outlasts the run.
    hero.Hp = hero.MaxHp = hero.TouchPower = hero.SwipePower = hero.ShakePower = 100'000;
    // No rank-up may spend the exp while it is counted.
    user().needLevelUpExp = std::numeric_limits<int>::max();
    // What the result's first three rows count.
    const std::array<int UserData::*, 3> rows = {&UserData::Exp, &UserData::Gold, &UserData::Vorna};
    const auto row = [&](int index) {
        const std::string target = "ResultPopup/Popup/back/Grid/Item (" + std::to_string(index) + ")/bg_letter/value";
        // Throws if the row is not on the screen, so a missing row can't pass for a zero.
        std::string text =
            playtest::Screen(game.world()).Find(target).at(0).object->GetComponent<engine::Label>()->plainText();
        // The label groups its digits: "1,234" has to become "1234", or stoi would stop at the
        // comma and return 1.
        std::erase(text, ',');
        return std::stoi(text);
    };
    SetOut();
    PlayUntil([&] { return run().bEnd; });
    game.Until("ResultPopup/Popup/Button1");
    game.Wait(6);
    std::vector<int> shown, held;
    for (int index = 0; index < 3; ++index) {
        shown.push_back(row(index));
        // Read before the ad, so that only the second payment counts. If a row shows 30 and the
        // player holds 130, the ad must make it 160 held and 60 shown.
        held.push_back(user().mUserData.*rows[index]);
    }
    Watch("ResultPopup/Popup/Button1");
    game.Wait(6);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GT(shown[index], 0);
        EXPECT_EQ(user().mUserData.*rows[index] - held[index], shown[index]);
        EXPECT_EQ(row(index), 2 * shown[index]);
    }
    EXPECT_FALSE(game.IsVisible("ResultPopup/Popup/Button1"));
}

TEST_F(AdRewardsTest, ABeatenTeamComesBackWithAFifthOfItsHealthForFree) {
    Monster_InvenData& hero = user().mMonsterInvenList[0];
    hero.MaxHp = 1000;
    hero.Hp = 1;
    // One point of health and no power to strike with, so the team is sure to lose.
    hero.TouchPower = hero.SwipePower = hero.ShakePower = 0;
    SetOut();
    PlayUntil("FailPopup");
    const int vorna = user().mUserData.Vorna;
    Watch("FailPopup/Button2");
    EXPECT_FALSE(game.IsVisible("FailPopup"));
    EXPECT_FALSE(user().mMonsterInvenList[0].Die);
    // A fifth of the 1000 set above.
    EXPECT_EQ(user().mMonsterInvenList[0].Hp, 200);
    EXPECT_EQ(user().mUserData.Vorna, vorna);
}

TEST_F(AdRewardsTest, AutoAttackStartsAndTheFightGoesOn) {
    user().mMaterialInvenList.clear();
    SetOut();
    PlayUntil([] { return run().GetCurrentState() == eBattleState::Battle; });
    game.Tap("AutoButton");
    Watch("AutoPopup/Button2");
    EXPECT_TRUE(run().bAuto);
    EXPECT_FALSE(run().bPause);
    EXPECT_FALSE(game.IsVisible("AutoPopup"));
}

TEST_F(AdRewardsTest, TheDaysStampIsExchangedAndNotAddedTo) {
    Attend_Data& board = user().mAttendData;
    // Must come before the popups, which use up the draws. With 0.0 and 1.0 forced, the board
    // first holds one of the first stamp and, after the ad, one of the third and nothing else.
    game.world().random().Force({0.0, 1.0});
    PopupUIWnd::instance().ShowAttendPopup();
    PopupUIWnd::instance().ShowStampPopup();
    game.Wait(5);
    ASSERT_EQ(board.Stamp1Count, 1);
    Watch("StampPopup/PopupBg/Button (0)");
    EXPECT_THAT((std::array{board.Stamp1Count, board.Stamp2Count, board.Stamp3Count}), testing::ElementsAre(0, 0, 1));
    EXPECT_FALSE(game.IsVisible("StampPopup/PopupBg/Button (0)"));
}

TEST_F(AdRewardsTest, TheSecondWheelTurnsOnlyForAWatchedAd) {
    constexpr auto kSpin = "Buttons/ButtonConfirm";
    const auto takePrize = [this] {
        game.Until("ItemGetPopup");
        game.Wait(1);
        game.Tap("ItemGetPopup/ConfirmButton");
        game.Wait(3);
    };
    SetOut();
    Dialogs::current().ShowRoullettePopup();
    game.Wait(2);
    game.Tap(kSpin);
    takePrize();
    game.Tap(kSpin);
    game.Wait(1);
    // Leaving the ad early must not use up the second turn: the next line finds the same button
    // again and watches to the end.
    game.Tap("SkipButton");
    Watch(kSpin);
    EXPECT_FALSE(game.IsVisible(kSpin));
    takePrize();
    EXPECT_FALSE(game.IsVisible("RoullettePopup"));
}

TEST_F(AdRewardsTest, TheHealedCardShowsTheHealthItHasNowAndOnlyTheHealsLeft) {
    Monster_InvenData& monster = user().mMonsterInvenList[0];
    monster.MaxHp = 25;
    monster.Hp = 10;
    game.Tap("MonsterBtn");
    game.Wait(1);
    game.Tap("Cell (0)");
    game.Wait(1);
    Watch("Buttons/Button (4)");
    EXPECT_EQ(monster.Hp, 22);
    // A target in inner quotes is matched against the text on the screen, one without them against
    // the names of objects.
    EXPECT_TRUE(game.IsVisible("\"22 / 25\""));
    EXPECT_FALSE(game.IsVisible("Buttons/Button (4)"));
    EXPECT_TRUE(game.IsVisible("Buttons/Button (3)"));
    EXPECT_TRUE(game.IsVisible("Buttons/Button (5)"));

    // Opened again, the card offers the ad once more; this one heals to the full, as the paid heal would say.
    game.Back();
    game.Wait(1);
    game.Tap("Cell (0)");
    game.Wait(1);
    // Starts from the 22 points of the first ad. The same gain of 12 would make 34, so this also
    // shows that health stops at the maximum of 25.
    Watch("Buttons/Button (4)");
    EXPECT_TRUE(game.IsVisible("\"25 / 25\""));
    EXPECT_TRUE(game.IsVisible("\"" + ConstUtil::GetLocaleText("UI_Recovery_Complete") + "\""));
    EXPECT_FALSE(game.IsVisible("Buttons/Button (3)"));
    EXPECT_FALSE(game.IsVisible("Buttons/Button (4)"));
}

TEST_F(AdRewardsTest, TheHouseAdOnlyStartsItsCountdownAgain) {
    user().currentHouseAdType = HouseAdType::Vorna;
    const int vorna = user().mUserData.Vorna;
    // The game itself keeps it hidden.
    game.world().FindComponent<TownAd>()->SetActive(true);
    Watch("TownAd (0)");
    // The ad was set to Vorna above; watching it clears the type, while the balance must stay as
    // it was.
    EXPECT_EQ(user().GetHouseAdType(), HouseAdType::None);
    EXPECT_EQ(user().mUserData.Vorna, vorna);
    EXPECT_FALSE(game.IsVisible("TownAd (0)"));
}

}  // namespace
