/*
 * Casts skill effects straight into the run, from the party's side or the wild monster's, and
 * checks whom they reach, how strongly and for how long. Most tests start from a quiet battle with
 * 1000 health each, so every change comes from the effect under test. Casting may only queue work:
 * hits, heals and expiries need steps or waits before they can be read. Where a target or fear's
 * coin is random, the values are forced just before the call that draws them.
 */
#include "RunTest.h"
#include "data/TableError.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum AbnormalType;

namespace {

constexpr auto kDamage = AbnormalCategory::Damage;
constexpr auto kBuff = AbnormalCategory::Buff;
constexpr auto kDebuff = AbnormalCategory::DeBuff;
constexpr auto kFriendly = AbnormalCategory::Abnormal_Friendly;
constexpr auto kHostile = AbnormalCategory::Abnormal_Enemy;

// The effect rows read as category, type, number of targets, value and seconds. A target number of
// 0 takes the whole side, as the attack on both members shows, while 2 heals two. For damage rows
// the last number counts rounds instead of seconds.
class Skills : public RunTest {
protected:
    using Effects = std::vector<AbnormalItem>;

    // The skill id and level matter when a test casts twice: they decide whether an effect is
    // renewed or stands beside the first.
    static void PartyCasts(const Effects& effects, int level = 1, int skillId = 50) {
        run().AllyMonsterUseSkill(skillId, level, effects, false);
    }
    static void WildCasts(const Effects& effects) { run().MonsterUseSkill(60, 1, effects, false); }
    static std::vector<int> PartyHp(int size) {
        std::vector<int> hp;
        for (int slot = 0; slot < size; ++slot) hp.push_back(ally(slot).mHp);
        return hp;
    }
};

TEST_F(Skills, EveryLastingEffectReachesItsSideAndRunsOut) {
    EnterQuietBattle();
    const auto held = [](const Monster_FSM& holder) { return holder.mBuffList.size() + holder.mAbnormalList.size(); };
    const struct {
        int first, last;
        AbnormalCategory category;
        // The three counts are the entries expected on the ally, the wild monster and the player.
        // Type 11 leaves three on the ally, while the last rows pair a type with a category that
        // does not take it and must leave nothing.
        std::size_t onAlly, onWild, onPlayer;
    } cases[] = {
        {1, 10, kBuff, 1, 0, 0},      {12, 14, kBuff, 1, 0, 0},     {5, 10, kDebuff, 0, 1, 0},
        {12, 14, kDebuff, 0, 1, 0},   {11, 11, kBuff, 3, 0, 0},     {15, 18, kBuff, 0, 0, 1},
        {22, 22, kBuff, 1, 0, 0},     {24, 24, kFriendly, 1, 0, 0}, {25, 27, kHostile, 0, 1, 0},
        {26, 26, kFriendly, 1, 0, 0}, {28, 28, kFriendly, 1, 0, 0}, {22, 22, kDebuff, 0, 0, 0},
        {25, 25, kFriendly, 0, 0, 0}, {29, 29, kBuff, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (int type = c.first; type <= c.last; ++type) {
            SCOPED_TRACE(type);
            // Half a second of life: the check at 0.4 still finds the effect, and the one at 0.6
            // must find every list empty before the next type is cast.
            PartyCasts({{c.category, static_cast<AbnormalType>(type), 0, 0.01f, 0.5f}});
            game().Wait(0.4);
            EXPECT_EQ(held(ally(0)), c.onAlly);
            EXPECT_EQ(held(wild()), c.onWild);
            EXPECT_THAT(run().mUserBuffList, SizeIs(c.onPlayer));
            game().Wait(0.2);
            EXPECT_EQ(held(ally(0)) + held(wild()) + run().mUserBuffList.size(), 0u);
        }
    }
    // The flags are separate from the lists, so an expired entry has to clear its flag as well.
    EXPECT_FALSE(wild().isSturn || wild().isFear || wild().isSkillCoolAbnormal);
    EXPECT_FALSE(ally(0).isInvincibility || ally(0).isFear || ally(0).isPreventDamage);
}

TEST_F(Skills, ARecastRenewsOnlyTheSameEffectAndNeverWeakensIt) {
    EnterQuietBattle();
    // Dodge gets half the value, so the two member buffs cannot be mistaken for each other.
    const auto cast = [](float value, int level) {
        PartyCasts({{kBuff, AbnormalType_Critical, 0, value, 9},
                    {kBuff, AbnormalType_Dodge, 0, value / 2, 9},
                    {kBuff, AbnormalType_Manual_Attack_All, 0, value, 9}},
                   level);
    };
    const auto values = [] {
        return std::vector{ally(0).mBuffList.at(0).value, ally(0).mBuffList.at(1).value, run().mUserBuffList[0].value};
    };
    cast(2, 2);
    // Stronger but of a lower level, so it changes nothing. At the same level the members' buffs
    // rise to 6 and 3, and at level 3 all of them are renewed.
    cast(4, 1);
    EXPECT_THAT(values(), ElementsAre(2, 1, 2));
    cast(6, 2);
    EXPECT_THAT(values(), ElementsAre(6, 3, 2)) << "the player's buff needs a higher level";
    cast(8, 3);
    EXPECT_THAT(values(), ElementsAre(8, 4, 8));
}

TEST_F(Skills, HitsComeATenthOfASecondApartAndRowsNeverPickTheSameTarget) {
    EnterQuietBattle(2);
    for (int slot : {0, 1}) ally(slot).mBaseReduceDamageRate = 1;  // Every hit does 1.
    WildCasts({{kDamage, AbnormalType_Attack_All, 0, 10, 2}});
    // One round is three hits of 1, and the first lands within the cast. The second follows a
    // tenth of a second later and brings 994, and only then does the next member get its two
    // rounds.
    EXPECT_THAT(PartyHp(2), ElementsAre(997, 1000));
    game().Wait(0.15);
    EXPECT_THAT(PartyHp(2), ElementsAre(994, 1000));
    game().Wait(1);
    EXPECT_THAT(PartyHp(2), ElementsAre(994, 994));
    EXPECT_EQ(record(1).Hp, 994);

    // Both rows draw the first candidate. Slot 0 is taken by the stun, so the first one left for
    // the fear is slot 1.
    random().Force({0, 0});
    WildCasts({{kHostile, AbnormalType_Stun, 1, 0, 5}, {kHostile, AbnormalType_Fear, 1, 0, 5}});
    EXPECT_TRUE(ally(0).isSturn && !ally(0).isFear);
    EXPECT_TRUE(ally(1).isFear && !ally(1).isSturn);
}

TEST_F(Skills, HealsGoToTheWeakestAndRevivalsToTheFallen) {
    EnterQuietBattle(4);
    Wound(ally(0), 100);
    Wound(ally(1), 500);
    Wound(ally(2), 1000);
    Wound(ally(3), 300);
    game().Step();
    // Before the heal the party stands at 900, 500, 0 and 700. The two weakest on their feet are
    // slots 1 and 3: one rises to 900, the other stops at its maximum of 1000, and the fallen
    // member is passed over.
    PartyCasts({{kFriendly, AbnormalType_Heal, 2, 400, 0}});
    game().Wait(1);
    EXPECT_THAT(PartyHp(4), ElementsAre(900, 900, 0, 1000));
    EXPECT_EQ(record(1).Hp, 900);

    PartyCasts({{kFriendly, AbnormalType_Revival, 0, 250, 0}});
    game().Wait(1);
    // The revived member joins the end of the list, so the order is no longer that of the slots.
    EXPECT_THAT(run().mAllyMonsterIndexList, ElementsAre(0, 1, 3, 2));
    EXPECT_EQ(record(2).Hp, 250);
    EXPECT_FALSE(record(2).Die);
}

TEST_F(Skills, ShieldsCuresAndInvincibilityStopWhatTheyShould) {
    EnterQuietBattle();
    PartyCasts({{kFriendly, AbnormalType_PreventNextDamage, 0, 1, 0}});
    game().Step();
    Wound(ally(0), 10);
    Wound(ally(0), 7);
    // The shield swallows the whole first wound of 10 and is then used up, so the 7 go through.
    EXPECT_EQ(ally(0).mHp, 993);

    // A minute of stun cannot run out within this test, so only the cure can have ended it.
    WildCasts({{kHostile, AbnormalType_Stun, 0, 0, 60}});
    PartyCasts({{kFriendly, AbnormalType_Cure, 0, 2, 0}});
    game().Step();
    EXPECT_FALSE(ally(0).isSturn);

    PartyCasts({{kFriendly, AbnormalType_Invincibility, 0, 0, 1}, {kFriendly, AbnormalType_Heal, 0, 2, 0}});
    WildCasts({{kHostile, AbnormalType_Stun, 0, 0, 60}, {kDamage, AbnormalType_Attack_Touch, 0, 500, 1}});
    // The heal of 2 lifts 993 to 995 even under invincibility, while the hit of 500 and the stun
    // are refused.
    EXPECT_EQ(ally(0).mHp, 995);
    EXPECT_FALSE(ally(0).isSturn);
    // Waits until the invincibility is over, in case the refused stun left its stars behind.
    game().Wait(1.1);
    EXPECT_FALSE(game().IsVisible("Monster_SkillSturnSmall")) << "the refused stun's stars stayed";
}

TEST_F(Skills, AnEnemysCooldownEffectCountsOncePerMember) {
    EnterQuietBattle(2);
    user().currentSkillCoolTime = 10;
    WildCasts({{kHostile, AbnormalType_IncreaseCooldownTime, 1, 0, 4}});
    game().Wait(1);
    // Each of the two members adds 4 seconds, and the second spent waiting takes 1 off: 17 in all.
    EXPECT_NEAR(user().currentSkillCoolTime, 10 + 4 + 4 - 1, 0.1);
}

TEST_F(Skills, FearTurnsHitsAndSkillsOnTheOwnSide) {
    EnterQuietBattle(2);
    random().Force({1, 0});  // The second member; the coin that fear needs.
    run().MonsterDamage(MonsterType::None, DamageType::UseItem, 30, 0, false, true);
    random().Force({0, 1});
    run().AllyMonsterDamage(MonsterType::None, DamageType::UseItem, 20, 0, false, true);
    // With fear, the 30 of MonsterDamage land on the second member and the 20 of AllyMonsterDamage
    // on the wild monster.
    EXPECT_THAT(PartyHp(2), ElementsAre(1000, 970));
    EXPECT_EQ(wild().mHp, 980);

    random().Force({1, 0});  // The first row's sides swap; the second picks from both, the opposing one first.
    run().AllyMonsterUseSkill(50, 1, {{kFriendly, AbnormalType_Heal, 0, 5, 0}, {kBuff, AbnormalType_Dodge, 1, 1, 5}},
                              true);
    // The party's own heal has gone to the enemy, 980 + 5, and so has the dodge buff below.
    EXPECT_EQ(wild().mHp, 985);
    EXPECT_THAT(wild().mBuffList, SizeIs(1));
}

TEST_F(Skills, SupportToolsLastTheirSecondsOnTheWholeParty) {
    tables.Add("UseItem", "ItemID=409 UseItemType=2 ParameterValue_2=0.5 ParameterValue_3=2")
        .Add("UseItem", "ItemID=410 UseItemType=4 ParameterValue_1=2 ParameterValue_2=100 ParameterValue_3=1")
        .Add("UseItem", "ItemID=411 UseItemType=3 ParameterValue_2=0.25 ParameterValue_3=2")
        .Add("UseItem", "ItemID=412 UseItemType=5 ParameterValue_3=2")
        .Add("UseItem", "ItemID=413 UseItemType=6 ParameterValue_3=2");
    EnterQuietBattle(3);
    Wound(ally(1), 400);
    Wound(ally(2), 300);
    // All five tools are used in the same frame, so their two-second effects must run side by side
    // without replacing each other.
    for (int tool = 409; tool <= 413; ++tool) run().UseItemSkill(tool);
    game().Wait(1.5);
    // The healing tool picks the weakest, slot 1, which rises from 600 to 750. Slot 2 keeps its
    // 700.
    EXPECT_THAT(PartyHp(3), ElementsAre(1000, 750, 700));
    EXPECT_THAT(ally(2).mBuffList, SizeIs(2));
    EXPECT_DOUBLE_EQ(ally(2).attackDelay, 2);
    EXPECT_TRUE(ally(2).isPreventDamage && wild().isSkillCoolAbnormal);
    // 2.5 seconds have passed, beyond the 2 that the lasting tools are given.
    game().Wait(1);
    EXPECT_THAT(ally(2).mBuffList, IsEmpty());
    EXPECT_FALSE(ally(2).isPreventDamage || wild().isSkillCoolAbnormal);
}

TEST_F(Skills, AShortStatusDoesNotCutALongerOneOff) {
    EnterQuietBattle();
    for (const int seconds : {3, 1}) {
        PartyCasts({{kFriendly, AbnormalType_PreventDamage, 0, 0, static_cast<float>(seconds)},
                    {kHostile, AbnormalType_IncreaseCooldownTime, 0, 0, static_cast<float>(seconds)}},
                   1, 50 + seconds);
    }
    game().Wait(2);
    EXPECT_TRUE(ally(0).isPreventDamage && wild().isSkillCoolAbnormal);
    game().Wait(1.1);
    EXPECT_FALSE(ally(0).isPreventDamage || wild().isSkillCoolAbnormal);
}

TEST_F(Skills, AHealThatComesJustAfterAFearedMemberFelledItselfDoesNotKeepTheBattleGoing) {
    EnterQuietBattle();
    AllyMonster& member = ally(0);
    member.isFear = true;
    member.mHp = 1;
    member.mAttackSpeed = 1;
    // The attack is already due and the start delay is over, so the very next step makes the
    // member strike.
    member.attackDelay = member.fTime = 1;
    member.fStartDelay = -1;
    random().Force({0, 1, 0, 0});  // The kind, no critical, itself, and the coin that fear needs.
    game().Step();
    // The rest proves nothing unless the member has felled itself, so the test stops here if it
    // has not.
    ASSERT_TRUE(record(0).Die);
    // Arrives before another frame has run. If it brought the member back to health, the defeat
    // would never be declared.
    PartyCasts({{kFriendly, AbnormalType_Heal, 0, 100, 0}});
    game().Until("FailPopup");
}

TEST_F(Skills, ThePlayersBonusEndsWithTheBattleWhetherWonOrLeft) {
    EnterQuietBattle();
    const auto cast = [this] {
        // A minute is far longer than the test takes, so the bonus can vanish only because the
        // battle ended.
        PartyCasts({{kBuff, AbnormalType_Manual_Attack_All, 0, 7, 60}});
        // The bonus reaches the user in the next frame, not within the cast.
        game().Step();
        ASSERT_EQ(user().mBuffUserSwipePower, 7);
    };
    cast();
    Wound(wild(), 1000);
    WaitFor(eBattleState::Idle);
    // The user outlives the battle, so a bonus left behind would strengthen every later one.
    EXPECT_EQ(user().mBuffUserSwipePower, 0);

    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    cast();
    run().ReturnHouse();
    game().Wait(2);
    EXPECT_EQ(user().mBuffUserSwipePower, 0);
}

TEST_F(Skills, WhatArrivesAfterTheDefeatOrTheSceneDoesNothing) {
    EnterQuietBattle();
    // 600 rounds, a tenth of a second apart, would go on for a minute, so hits are still pending
    // when the party falls.
    PartyCasts({{kDamage, AbnormalType_Attack_Touch, 0, 1, 600}});
    Wound(ally(0), 1000);
    WaitFor(eBattleState::Result);
    // Read only after the defeat, because the first rounds have landed by then.
    const int wildHp = wild().mHp;
    PartyCasts({{kFriendly, AbnormalType_Revival, 0, 250, 0}});
    WildCasts({{kBuff, AbnormalType_Dodge, 0, 1, 5}});
    run().AllyMonsterDamage(MonsterType::None, DamageType::Touch, 5, 0, false, false);
    game().Wait(1);
    EXPECT_EQ(wild().mHp, wildHp);
    EXPECT_THAT(wild().mBuffList, IsEmpty());
    EXPECT_TRUE(run().IsPartyDown());

    game().Tap("FailPopup/Button3");
    game().Wait(3);
    // The battle scene has been left, so a late revival must find nothing to act on and the record
    // stays dead.
    GameManager::instance().Revival(true);
    EXPECT_TRUE(record(0).Die);
}

TEST_F(Skills, AMissingSkillRowIsNamed) {
    EnterTown();
    // The message has to carry the skill id, so that whoever edits the tables can find the row.
    EXPECT_THAT([] { LoadSkillEffects(77, 2); }, testing::ThrowsMessage<TableError>(testing::HasSubstr("77")));
}

}  // namespace
