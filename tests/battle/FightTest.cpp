/*
 * Plays single battles through taps, drags, shakes and waits, then reads health, inventory and
 * state flags. A test usually enters a battle in which nobody acts, sets the few fields it is
 * about, and lets simulated time run. Tests that need special tables or items prepare them first,
 * since the tables are written when the town boots and a later battle reuses that town. Damage is
 * measured by refilling the wild monster after each reading, and forced random values stand in for
 * the rolls that decide a rage or a flight.
 */
#include "RunTest.h"
#include "battle/effects/EffectManager.h"
#include "battle/input/InputManager.h"
#include "battle/run/EggMonster.h"
#include "data/DesignerConfig.h"
#include "data/ItemIds.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"
#include "playtest/Screen.h"

namespace {

class Fight : public RunTest {
protected:
    /// Makes the player's touch, slide and shake take 12, 23 and 35 from the wild monster.
    static void SetPlayerPowers() {
        // The expected hits fit 1.2 times the power, rounded: 10 gives 12, 19 gives 22.8 and so
        // 23, and 29 gives 34.8 and so 35.
        run().mUserTouchPower = 10;
        run().mUserSwipePower = 19;
        run().mUserShakePower = 29;
        wild().mTouchDefence = wild().mSwipeDefence = wild().mShakeDefence = 0;
    }
    // Refills the monster as it reads, so a call reports just the damage since the last one: at
    // 988 of 1000 it returns 12, and a second call returns 0. The refill also keeps a long test
    // from killing its target.
    static int Taken() { return wild().mMaxHp - std::exchange(wild().mHp, wild().mMaxHp); }
};

TEST_F(Fight, TouchSlideAndShakeEachHitOnTheTargetAndOutsideTheirCooldown) {
    EnterQuietBattle();
    SetPlayerPowers();
    InputManager& input = InputManager::instance();
    input.minDist = 70;
    input.fTouchDelay = 1;

    // A tap beside the monster does not start the touch cooldown, or the next tap would do
    // nothing.
    game().Tap(engine::Vec2{0, 330});
    EXPECT_EQ(Taken(), 0);
    game().Tap(kOnTheMonster);
    game().Tap(kOnTheMonster);
    // Two taps but one hit, because the second falls within the delay of 1 second.
    EXPECT_EQ(Taken(), 12);
    game().Wait(1);
    // This drag is 60 long and stays under minDist, so it counts as a plain touch of 12. The next
    // one is 160 long and adds two slides, which fits the two full lengths of 70 in it.
    game().Drag({-200, -80}, {-140, -80}, 1);
    EXPECT_EQ(Taken(), 12) << "too short for a slide";
    game().Wait(1);
    game().Drag({-200, -80}, {-40, -80}, 1);
    EXPECT_EQ(Taken(), 12 + 23 + 23);

    // The bonus joins the power before the factor: 10 + 9 is 19, which gives 23 and not 12 + 9 =
    // 21. The shake keeps its 35, as the buff is for touches.
    run().AddUserBuff({{.eAbnormalType = AbnormalType::AbnormalType_Manual_Attack_Touch, .duration = 9, .value = 9}});
    game().Shake();
    EXPECT_EQ(Taken(), 35);
    game().Tap(kOnTheMonster);
    EXPECT_EQ(Taken(), 23);
}

TEST_F(Fight, BothSidesAttackOnTheirTimersUnlessStunnedOrPaused) {
    EnterQuietBattle(5);
    // Undoes the quiet for one combatant. The skill chance of -1 lies below any roll from 0 up, so
    // that plain attacks are what is counted.
    const auto arm = [](Monster_FSM& attacker) {
        attacker.mAttackSpeed = 1;
        attacker.mSkillChance = -1;
        attacker.mCriChance = 0;
        attacker.mBaseReduceDamageRate = 1;  // Every hit does 1.
    };
    arm(wild());
    for (int slot : {0, 4}) arm(ally(slot));
    // With the target list cut to these two, the sum of their health shows the enemy's hit
    // whichever of them it picks.
    run().mAllyMonsterIndexList = {0, 4};
    game().Wait(1.2);
    EXPECT_EQ(Taken(), 1) << "the last slot starts later";
    EXPECT_EQ(ally(0).mHp + ally(4).mHp, 1999);

    game().Tap("PauseButton");
    game().Wait(5);
    EXPECT_EQ(Taken(), 0);
    game().Tap("ResumeButton");
    // Slot 4 is now the one attacker left, so the single point taken is its delayed hit, and the
    // party's sum must stay at 1999.
    ally(0).isSturn = wild().isSturn = true;
    game().Wait(1.2);
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(ally(0).mHp + ally(4).mHp, 1999);
}

// The first battle runs for a second before it is won, which uses up the delays. Unless the next
// battle set them anew, slot 4 would start with nothing left to wait for.
TEST_F(Fight, EveryBattleStaggersTheSlotsAgain) {
    EnterQuietBattle(5);
    game().Wait(1);
    Wound(wild(), 1000);
    WaitFor(eBattleState::Idle);
    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    EXPECT_NEAR(ally(4).fStartDelay, 0.8, 0.02);
}

TEST_F(Fight, AMemberWithoutHealthSitsOutWhateverItsRecordSays) {
    EnterTown(2);
    // Index 1 is also slot 1, because EnterTown fills the slots in inventory order. The record
    // must change before SetOff, which brings the party into the run.
    record(1).Hp = 0;
    record(1).Die = false;  // As a walk of under a minute leaves it.
    SetOff();
    EXPECT_FALSE(ally(1).bSpawn);
}

TEST_F(Fight, AFingerThatSlipsOnAButtonLeavesNoTrail) {
    EnterTown();
    // With an item in hand, the auto button switches the mode on at once instead of opening its
    // purchase popup.
    user().AddMaterial(ItemIds::kAutoAttack, 1);
    EnterQuietBattle();
    const auto slipOn = [this](const char* button) {
        const engine::Vec2 middle = playtest::Screen(game().world()).Find(button).at(0).object->worldPosition();
        // The finger moves 4 units and still presses the button: the resume tap and bAuto below
        // depend on that.
        game().Drag(middle, middle + engine::Vec2{4, 0}, 0.1);
        game().Wait(0.5);
    };
    slipOn("PauseButton");
    EXPECT_FALSE(EffectManager::instance().ActiveSlideEffect());
    game().Tap("ResumeButton");
    slipOn("AutoButton");
    EXPECT_TRUE(run().bAuto);
    EXPECT_FALSE(EffectManager::instance().ActiveSlideEffect());
}

TEST_F(Fight, AWildMonsterGrowsWithItsLevelAndMayBeAStillPicture) {
    tables.Add("Monster", "ItemID=1101 Name=Monster_1101 MonsterType=1 Species=11 SkillID=1101 Hp=100")
        .Add("Monster",
             "ItemID=11101 Name=Monster_1101 MonsterType=1 IsWild=1 SkillID=1101 Sprite=Mon_1101 Direction=1 Hp=100 "
             "HpPerLevel=12.5 Def_2=3 Def_2PerLevel=0.7")
        .Set("Map", "Name=day", "WildMonsterMinLevel=5 WildMonsterMaxLevel=5");
    // EnterQuietBattle would overwrite the health with 1000, so this test walks into the battle
    // itself. Level 5 is four steps above the first: 100 + 4 * 12.5 is 150, and 3 + 4 * 0.7 is
    // 5.8, cut to 5.
    EnterTown();
    SetOff();
    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    EXPECT_EQ(wild().mMaxHp, 150);
    EXPECT_EQ(wild().mSwipeDefence, 5);
    EXPECT_EQ(run().eAutoDamageType, DamageType::Slide);

    game().Tap("Monster/Body/Picture");
    EXPECT_EQ(wild().mAni->state(), "Monster_Hit");
    EXPECT_FALSE(game().IsVisible("Monster/Body/Figure"));
}

TEST_F(Fight, ARageShrugsOffHitsAndToolsThenHealsAndQuickens) {
    EnterQuietBattle();
    // The equip fields hold an index into mUseItemInvenList, not an item id.
    user().mEquipItemData.equip_1 = 2;
    user().mUseItemInvenList[2].Count = 1;
    // The wound of 700 leaves exactly 300, so reaching the threshold is enough to set off the
    // rage.
    wild().mRageOnHp = wild().mRunWayHp = 300;
    Wound(wild(), 700);
    // Its attack falls due in the very frame of the rage.
    wild().mAttackSpeed = 1;
    wild().attackDelay = wild().fTime = 1;
    random().Force({0});
    game().Wait(2.5);
    game().Tap(kOnTheMonster);
    game().Tap("LeftButton");
    EXPECT_TRUE(game().IsVisible("RageMonster_2"));
    EXPECT_EQ(user().mUseItemInvenList[2].Count, 1);
    // The heal is a share of the full 1000, added to the 300 that were left. The tap during the
    // rage took nothing from it.
    EXPECT_EQ(wild().mHp, 300 + static_cast<int>(DesignerConfig::Value(ConfigRow::RageHealFraction) * 1000));
    EXPECT_FLOAT_EQ(wild().mAttackSpeed, 1 + DesignerConfig::Value(ConfigRow::RageSpeedFraction));

    game().Wait(1);
    // One health point is far below both thresholds and the roll is forced again, so only the rage
    // already spent can keep the monster fighting.
    Wound(wild(), wild().mHp - 1);
    random().Force({0});
    game().Step();
    EXPECT_TRUE(wild().IsFighting()) << "it neither rages again nor runs";
}

TEST_F(Fight, ARunawayLeavesNothingBehind) {
    EnterQuietBattle();
    // Rage stays at the 0 that EnterQuietBattle gave it, so at 200 health the flight is the one
    // thing that can start.
    wild().mRunWayHp = 200;
    Wound(wild(), 800);
    random().Force({0});
    game().Until("RunMonster_2");
    WaitFor(eBattleState::Idle);
    EXPECT_EQ(user().mMonsterInvenList.size(), 1u);
    EXPECT_EQ(GameManager::instance().mGetMonsterCount, 0);
    EXPECT_EQ(user().mAchieveData.monsterKillCountData[MonsterType::Grassland_Monster], 0);

    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    // The new monster has not been given 1000 health, so the test compares with what it has now.
    const int hp = wild().mHp;
    game().Tap(kOnTheMonster);
    EXPECT_LT(wild().mHp, hp) << "the next one stands in the arena again";
}

TEST_F(Fight, ACardFiresItsSkillOnceTheSharedCooldownIsOver) {
    EnterQuietBattle(2);
    // The skill becomes a one-second stun, which makes the moment it lands visible in isSturn.
    ally(1).mAbnormalItemList = {{AbnormalCategory::Abnormal_Enemy, AbnormalType::AbnormalType_Stun, 0, 0, 1}};
    game().Tap("TeamBox (1)");
    // A skill that had fired would show by now: below, the stun lands between 1.8 and 2.1 seconds
    // after the tap.
    game().Wait(2.1);
    EXPECT_FALSE(wild().isSturn) << "a battle starts on full cooldown";

    game().Wait(user().currentSkillCoolTime);
    game().Step();
    game().Tap("TeamBox (1)");
    game().Wait(1.8);
    EXPECT_FALSE(wild().isSturn);
    game().Wait(0.3);
    EXPECT_TRUE(wild().isSturn);
    // The shared cooldown restarted at the tap, 1.8 + 0.3 seconds ago, and not when the stun
    // landed.
    EXPECT_NEAR(user().currentSkillCoolTime, user().skillCollTime - 2.1, 0.2);
}

TEST_F(Fight, TheLastToolHitsThroughAnyDefenceAndEmptiesItsSlot) {
    tables.Add("UseItem", "ItemID=404 UseItemType=1 ParameterValue_1=2 ParameterValue_2=10 ParameterValue_3=3");
    EnterTown();
    user().AddUseItem(404, 1);
    user().mEquipItemData.equip_2 = 0;
    EnterQuietBattle();
    user().mUserData.Rank = 3;
    // This rate cuts an ordinary hit to 1, yet the tool still takes its full 117.
    wild().mBaseReduceDamageRate = 1;
    game().Tap("RightButton");
    // The first tap used the last one and emptied the slot, so this tap must neither hit nor count
    // as a use.
    game().Tap("RightButton");
    game().Wait(1);
    EXPECT_EQ(Taken(), 3 * (9 + 30));
    EXPECT_EQ(user().mEquipItemData.equip_2, kEmptySlot);
    EXPECT_EQ(user().mAchieveData.useItemUseCountData[UseItemType::AttackTool], 1);
}

TEST_F(Fight, AutoAttackIsBoughtPaidForOnceAndReplacesTheFinger) {
    EnterQuietBattle();
    SetPlayerPowers();
    run().eAutoDamageType = DamageType::Slide;
    run().fAutoDelayTime = 0.4f;
    user().mUserData.Vorna = 3;
    game().Tap("AutoButton");
    game().Wait(0.5);
    EXPECT_TRUE(run().bPause);
    game().Tap("AutoPopup/Button1");
    EXPECT_EQ(user().mUserData.Vorna, 1);
    EXPECT_FALSE(run().bPause || run().bAuto);

    // On, off and on again: one item pays for all three, and the mode ends switched on.
    for (int press = 0; press < 3; ++press) game().Tap("AutoButton");
    EXPECT_EQ(user().mMaterialInvenList.at(0).Count, DesignerConfig::Whole("AutoAttack_Ads_FreeAmount") - 1);
    game().Tap(kOnTheMonster);
    game().Wait(0.9);
    // At one slide every 0.4 seconds, 0.9 seconds hold two. The tap would have added 12, but auto
    // attack has taken the finger's place.
    EXPECT_EQ(Taken(), 23 + 23);
}

TEST_F(Fight, AnEggYieldsOneForEachLifeEvenWhenTheyBreakInOneFlight) {
    EnterTown();
    SetOff();
    Explore(ExploreType::Egg);
    WaitFor(eBattleState::EggBattle);
    // Clears the arena so that the one egg spawned below decides when the battle ends.
    for (EggMonster* egg : run().mEggMonsterList) egg->DeSpawn();
    EggMonster& egg = *run().mEggMonsterList[1];
    egg.Spawn(311, {120, -290}, {242, 300});
    egg.mHp = egg.mSetHp = 1;
    egg.mLife = 3;
    for (int life = 0; life < 3; ++life) {
        game().Tap("Egg (1)");
        game().Wait(0.25);
    }
    WaitFor(eBattleState::Transition);
    EXPECT_EQ(user().mEggInvenList.size(), 3u);
    EXPECT_EQ(GameManager::instance().mGetEggCount, 3);
}

TEST_F(Fight, AWildEggCracksAsItsHitsAreSpentAndTheNextLifeIsWhole) {
    EnterTown();
    SetOff();
    Explore(ExploreType::Egg);
    WaitFor(eBattleState::EggBattle);
    EggMonster& egg = *run().mEggMonsterList[0];
    egg.Spawn(311, {-40, -290}, {368, 456});
    EXPECT_EQ(egg.eggCrack->fillAmount, 0);
    EXPECT_EQ(egg.eggCrack->rect().size(), egg.eggSprite->rect().size());
    egg.mHp = egg.mSetHp = 4;
    egg.mLife = 2;
    // The hits add up: 1 of 4 is a quarter, and 2 more make 3 of 4.
    for (const auto& [hit, crack] : {std::pair{1, 0.25f}, std::pair{2, 0.75f}}) {
        egg.Damage(hit);
        EXPECT_FLOAT_EQ(egg.eggCrack->fillAmount, crack);
    }
    egg.Damage(5);  // The first life breaks, the second starts whole.
    // One hit point was left, and the other 4 of the blow are lost instead of carrying over into
    // the second life.
    EXPECT_EQ(egg.mLife, 1);
    EXPECT_EQ(egg.eggCrack->fillAmount, 0);
}

}  // namespace
