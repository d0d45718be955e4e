/*
 * Drives the house and the front yard through the running game, with taps and drags going in and
 * scene objects and the user's data being read back. A test that needs a particular state writes
 * it into the user's data before it acts, since the scene is built from that. Play starts in the
 * house, so the yard has to be entered first. Walkers name their monster by its index in the
 * inventory, which ties them to sales made elsewhere.
 */
#include <fmt/format.h>

#include "data/GExcelTableManager.h"
#include "engine/anim/Skeleton.h"
#include "town/TownTest.h"
#include "town/house/DecoUIManager.h"
#include "town/house/TownMonster.h"
#include "town/lisa/TutorialManager.h"

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class House : public TownTest {
protected:
    std::vector<TownMonster*> Walkers() { return game.world().root().GetComponentsInChildren<TownMonster>(false); }
    // Reads the object's own flag, so a hidden parent makes no difference to the answer.
    bool Shows(const std::string& furniture) {
        return Object("Town/GameUIWnd/Room/DecoUIManager/" + furniture).activeSelf();
    }
    void ChangeRoom() {
        game.Tap("YardButton");
        game.Wait(1.2);
    }
};

TEST_F(House, EachPlaceHasItsOwnWalkersAndOnlyTheHouseIsFurnished) {
    AddMonsters(3);
    // With the starting monster at index 0, the three added ones are 1 to 3. Two of them walk in
    // the yard and index 2 walks in the house.
    user().mWalkInvenList = {{1, RegionType::FrontYard}, {2, RegionType::House}, {3, RegionType::FrontYard}};
    user().mDecoItemInvenList.front().count = 1;
    game.Tap("YardButton");
    // This tap follows the first without a wait and must not count, as two changes would lead back
    // to the house.
    ChangeRoom();
    EXPECT_EQ(user().GetRegion(), RegionType::FrontYard);
    EXPECT_THAT(Walkers(), SizeIs(2));
    for (const char* hidden : {"Deco_Plant", "Deco_Map_Plus", "OldAutoHatch"}) EXPECT_FALSE(Shows(hidden)) << hidden;

    ChangeRoom();
    EXPECT_THAT(Walkers(), ElementsAre(Field(&TownMonster::monsterInvenId, 2)));
    // An owned decoration stands without its Plus marker, while one not owned is replaced by the
    // marker.
    for (const char* shown : {"Deco_Plant", "Deco_Map_Plus", "OldAutoHatch"}) EXPECT_TRUE(Shows(shown)) << shown;
    for (const char* hidden : {"Deco_Plant_Plus", "Deco_Map", "Deco_Book_Plus", "TownAd (0)"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
}

TEST_F(House, AWalkerStrollsAndKeepsItsOwnTintWhenAnotherMonsterIsSold) {
    AddMonsters(3);
    user().mWalkInvenList = {{2, RegionType::House}};
    // One hit point gives the strongest tint, 0.5. Selling index 1 then moves this monster from 2
    // to 1, and a walker that kept the old index would take its tint from a different monster.
    user().mMonsterInvenList[2].Hp = 1;
    hub().RespawnWalkers();
    const engine::GameObject& walker = Walkers().at(0)->object();
    const engine::Vec2 start = walker.position;
    Press("SellBtn");
    Press("\"Lv.2\"");
    Press("Button_Yes");
    game.Wait(3);
    EXPECT_NE(walker.position, start);
    EXPECT_EQ(walker.GetComponentInChildren<engine::Skeleton>()->color.g, 0.5f);
}

TEST_F(House, DragsAtHalfTheFingersPaceUpToItsEnd) {
    const engine::GameObject& room = Object("Town/GameUIWnd/Room");
    // From the incubator, which a drag must not open.
    game.Drag({0, 0}, {-200, 0}, 0.2);
    EXPECT_EQ(room.position.x, -100);
    EXPECT_FALSE(hub().HasOpenPopup());
    // The finger moves 550, so the room would go 275 further, from -100 to -375, but it stops at
    // -300.
    game.Drag({200, -200}, {-350, -200}, 0.2);
    EXPECT_EQ(room.position.x, -300);
}

TEST_F(House, ADecorationIsBoughtAtItsMarkerAndThenTellsOfItself) {
    user().mUserData.Vorna = 1000;
    Press("Deco_Rug_Plus");
    Press("BuyPopup/Popup/ConfirmButton");
    game.Back();
    EXPECT_GT(user().staminaBonusCoolTime, 0);
    Press("Deco_Rug");
    EXPECT_TRUE(Says("Item_Deco_Rug"));
}

TEST_F(House, LisaAlwaysTalksButOnlyAReadyTimerCounts) {
    user().mUserData.Tutorial(TutorialType::Tutorial_1) = 2;
    // The third visit still opens the dialog but leaves the count at 2.
    for (const int counted : {1, 2, 2}) {
        Press("BtnLisa");
        EXPECT_TRUE(game.IsVisible("LisaPopup/DialogText"));
        EXPECT_EQ(user().mAchieveData.talkLisaCountData, counted);
        Press("LisaPopup/Button");
        EXPECT_FALSE(hub().HasOpenPopup());
    }
    for (const NpcData& timer : user().mNpcDataList) EXPECT_EQ(timer.currentCount > 0, timer.npcActiveType >= 3);
}

TEST_F(House, LisaOffersANewTipEverySeventySeconds) {
    engine::GameObject& bubble = Object("Town/GameUIWnd/Lisa/DialogBox/InstanceBox");
    const engine::Label& tip = *bubble.Find("Label")->GetComponent<engine::Label>();
    const std::string first = tip.text();
    game.Wait(10);
    EXPECT_FALSE(bubble.activeSelf());
    // The highest draw is the one that could reach the tip just shown.
    game.world().cosmeticRandom().Force({1});
    game.Wait(60);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_NE(tip.text(), first);
}

TEST_F(House, ATutorialHoldsTheBackKeyAndIsSavedAtItsEnd) {
    user().mUserData.Tutorial(TutorialType::Tutorial_Egg) = 0;
    Press("EggBtn");
    // Had the back key moved the tutorial on, the next press would not end at Egg_02.
    game.Back();
    Press("TutorialBack");
    EXPECT_TRUE(game.IsVisible("Egg_02"));
    Press("TutorialBack");
    EXPECT_TRUE(hub().HasOpenPopup());

    game.Kill();
    game.Start();
    // The profile is read at the title screen, so the value comes from the save and not from the
    // killed session.
    game.Until("\"Touch To Start\"");
    EXPECT_EQ(user().mUserData.Tutorial(TutorialType::Tutorial_Egg), TutorialManager::kDone);
}

// A label that overflows is a miss, which fails the step that shows it.
TEST_F(House, EverythingThatLisaSaysFitsItsBoxInBothLanguages) {
    Press("BtnLisa");
    auto& talk = *Object("PopupUIWnd/LisaPopup/DialogText").GetComponent<engine::Label>();
    auto& tip = *Object("Town/GameUIWnd/Lisa/DialogBox/InstanceBox/Label").GetComponent<engine::Label>();
    // A hidden label could not overflow, and the tips would then pass without being tested.
    ASSERT_TRUE(tip.isActiveAndEnabled());
    for (const LanguageType language : {LanguageType::Korean, LanguageType::English}) {
        user().eLanguageType = language;
        for (const TData_NPCActive& line : Tables().mNpcActiveTable.arrayData) {
            talk.SetKey(line.PrintLocaleName);
            game.Step();
        }
        for (int number = 1; number <= 10; ++number) {
            tip.SetKey(fmt::format("NPC_HelpTip_{:03}", number));
            game.Step();
        }
    }
}
