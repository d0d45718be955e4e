/*
 * Builds the small map and walks the game from boot into a battle for the tests that derive from
 * it. The constructor only collects table rows; EnterTown writes them to disk and starts the
 * driver, so a test must change its tables before that call. SetOff, Explore and WaitFor then lead
 * from the town to the road and into a step, and EnterQuietBattle chains them all.
 */
#include "RunTest.h"

#include "data/ItemIds.h"
#include "playtest/Town.h"

RunTest::RunTest() {
    const std::string shared =
        "RegionType=1 Difficulty=1 ReauireMinRank=1 ReauireMaxRank=100 ExploreMin=2 ExploreMax=2 MonsterChance=101 "
        "QuimboID=311 MonsterGroupID=1 ExploreItemID=911 ClearRewardItemID=110001 WildMonsterMinLevel=1 "
        "WildMonsterMaxLevel=1 WildMonsterSkillLevelMin=1 WildMonsterSkillLevelMax=1 AttackDelayMin=1 AttackDelayMax=1";
    // Day and night differ in experience and gold alone, so a result tells which of the two paid
    // it.
    tables.Add("Map", "MapID=1 Name=day EXPChance=3 GetGoldMin=40 GetGoldMax=40 " + shared)
        .Add("Map", "MapID=2 Name=night EXPChance=5 GetGoldMin=70 GetGoldMax=70 " + shared)
        .Add("MonsterGroup", "MonsterGroupID=1 ItemID=11101 RewardItemID=1101 AppearWeight=1");
}

void RunTest::EnterTown(int teamSize) {
    // Must come before the driver is created, which is given this folder as its source of
    // overriding assets.
    tables.WriteTo(mAssets.path());
    mGame.emplace(playtest::Options{.device = {.assetOverrides = {mAssets.path()}}});
    playtest::StartInTown(game());
    // The day's roulettes are used up, so that none comes between the steps.
    user().mRoulletteData.roulletteSpinCount = 5;
    // Slot 0 is already filled. Each added monster's inventory index equals its slot, which
    // record() relies on.
    for (int slot = 1; slot < teamSize; ++slot) {
        user().AddMonster(ItemIds::kStartingMonster);
        user().mTeamList[0].equipList[slot] = slot;
    }
}

void RunTest::SetOff() {
    for (const char* button : {"ExploreBtn", "Button_1", "Button/ConfirmButton"}) {
        game().Wait(0.5);
        game().Tap(button);
    }
    game().Until("ExploreButton/ExploreButton");
    game().Wait(1);
}

void RunTest::Explore(ExploreType kind) {
    // Replaces the kind chosen for the step just before the button acts on it.
    MapManager::instance().eExploreType = kind;
    game().Tap("ExploreButton/ExploreButton");
}

void RunTest::EnterQuietBattle(int teamSize) {
    // Keeps a town that the test has prepared; teamSize is then ignored.
    if (!mGame) EnterTown(teamSize);
    // Set before the battle starts, so that the records and the combatants agree on 1000.
    for (Monster_InvenData& member : user().mMonsterInvenList) member.Hp = member.MaxHp = 1000;
    SetOff();
    Explore(ExploreType::Monster);
    WaitFor(eBattleState::Battle);
    // Runs only once the battle state is reached, when the combatants of this step are in place.
    const auto quieten = [](Monster_FSM& combatant) {
        combatant.mAttackSpeed = combatant.mBaseDodgeRate = combatant.mBaseAbsorbRate = 0;
        combatant.mHp = combatant.mMaxHp = 1000;
    };
    quieten(wild());
    for (AllyMonster* member : run().mAllyMonsterList) quieten(*member);
    wild().mRageOnHp = wild().mRunWayHp = 0;
    game().Step();
}

void RunTest::WaitFor(eBattleState state) {
    for (int frame = 0; run().GetCurrentState() != state; ++frame) {
        // Gives up after 30 simulated seconds, so a run that is stuck fails instead of looping
        // forever.
        if (frame > 30 * engine::kStepsPerSecond) throw std::runtime_error("the run never reached the awaited state");
        game().Step();
    }
}

void RunTest::Wound(Monster_FSM& target, int hp) {
    target.Damage(StrongType::None, DamageType::UseItem, hp, 0, false, false);
}
