/*
 * Leads one run through its steps. `SetMap` picks a day row and a night row for the player's
 * region, difficulty and rank, rolls how many steps each half has, and begins step 1 through
 * `RefreshMap`, which moves the counter, redraws the scenery and rolls what the step turns up. The
 * spawn and gold methods read the row of the counter's step, so they belong before the next
 * `RefreshMap`, while `AddExp` looks one step back and belongs after it. Tables without a fitting
 * row or weight end in a `TableError`.
 */
#include "battle/run/MapManager.h"

#include <fmt/format.h>

#include "battle/combat/Monster.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/EggMonster.h"
#include "battle/run/IngameManager.h"
#include "battle/run/StepRolls.h"
#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "data/TableError.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "player/rewards/RandomBoxManager.h"

namespace {

/// The last row of the map table for this half of the player's run.
const TData_Map& FindMapRow(RegionType region, bool night) {
    const int rank = ConstUtil::GetUserRank();
    const int difficulty = ConstUtil::GetDifficulty();
    const TData_Map* found = nullptr;
    for (const auto& [id, row] : Tables().mMapTable.dicData()) {
        if (row->RegionType != static_cast<int>(region) || row->Difficulty != difficulty) continue;
        // Both rank limits are inclusive.
        if (rank < row->ReauireMinRank || rank > row->ReauireMaxRank) continue;
        // Only the row's name tells day from night. A name with both words counts as day, and one
        // with neither is never picked.
        const bool isDay = row->Name.find("day") != std::string::npos;
        const bool isNight = !isDay && row->Name.find("night") != std::string::npos;
        if (night ? isNight : isDay) found = row;
    }
    if (!found) {
        throw TableError(fmt::format("Map table: no {} row for RegionType {}, Difficulty {} and rank {}",
                                     night ? "night" : "day", static_cast<int>(region), difficulty, rank));
    }
    return *found;
}

// Repeats each row of the map's group as often as its weight, so that an even pick from the list
// is a weighted one: weights 3 and 1 give four entries, and the first monster comes up three times
// in four. A weight of zero or less leaves the monster out. The list is never returned empty,
// which `SpawnMonster` relies on when it picks an index.
std::vector<const TData_MonsterGroup*> WeightedMonsters(const TData_Map& map) {
    std::vector<const TData_MonsterGroup*> monsters;
    for (const TData_MonsterGroup* row : Tables().mMonsterGroupTable.RequireList(map.MonsterGroupID)) {
        monsters.insert(monsters.end(), std::max(row->AppearWeight, 0), row);
    }
    if (monsters.empty()) {
        throw TableError(fmt::format("MonsterGroup table: MonsterGroupID {} has no weight", map.MonsterGroupID));
    }
    return monsters;
}

}  // namespace

void MapManager::AwakeSelf() {
    mGo = &object();
    Bind(mRoadAni, "Road");
    Bind(mRoad, "Road/Picture");
    Bind(mZone, "Zone");
    Bind(mBg, "Bg");
    Bind(mIngameManager, "../../InGameManager");
    // Has to follow the bindings, because it already draws the first step through them.
    SetMap();
}

void MapManager::SetMap() {
    eRegionType = static_cast<RegionType>(User::instance().GetDungeon());
    dayMapData = &FindMapRow(eRegionType, false);
    nightMapData = &FindMapRow(eRegionType, true);
    dayMonsterList = WeightedMonsters(*dayMapData);
    nightMonsterList = WeightedMonsters(*nightMapData);

    // Zero, because the `RefreshMap` at the end adds one and so makes the first step 1.
    currentExploreCount = 0;
    // Day steps come first. With 5 day steps and 4 night steps, steps 1 to 5 are day, 6 to 9 are
    // night, and `CheckResult` turns true at 10.
    dayExploreCount = world().random().Between(dayMapData->ExploreMin, dayMapData->ExploreMax);
    nightExploreCount = world().random().Between(nightMapData->ExploreMin, nightMapData->ExploreMax);
    dayMinGold = dayMapData->GetGoldMin;
    dayMaxGold = dayMapData->GetGoldMax;
    nightMinGold = nightMapData->GetGoldMin;
    nightMaxGold = nightMapData->GetGoldMax;
    RefreshMap();
}

// A step past the run's end still reads the night row, so `RefreshMap` can move on from the last
// step without an error.
const TData_Map& MapManager::RowOf(int step) const {
    const TData_Map* row = IsNight(step) ? nightMapData : dayMapData;
    if (!row) throw TableError("Map table: no rows for this run");
    return *row;
}

void MapManager::RefreshMap() {
    ++currentExploreCount;
    if (!dayMapData || !nightMapData) return;
    const bool night = IsNight(currentExploreCount);
    mBg->SetSprite(ConstUtil::GetMapBgSprite(eRegionType, night));
    mRoad->SetSprite(ConstUtil::GetMapRoadSprite(eRegionType, night));
    mRoad->MakePixelPerfect();
    // Stretches the road to the width of the screen and keeps its proportions: a picture of 500 by
    // 200 on a screen 1000 wide becomes 1000 by 400. The check keeps a picture without width from
    // dividing by zero.
    if (const engine::Vec2 picture = mRoad->size(); picture.x > 0)
        mRoad->SetSize(picture * (engine::kScreenSize.x / picture.x));
    mZone->SetSprite(ConstUtil::GetMapZoneSprite(eRegionType, night));
    SetExploreType();
}

void MapManager::ShowRoad() {
    mRoad->SetActive(true);
    mZone->SetActive(false);
    RefreshMap();
}

void MapManager::ShowZone() {
    mRoad->SetActive(false);
    mZone->SetActive(true);
}

// The kind of the step before goes in as the fallback for a roll that no chance covers.
void MapManager::SetExploreType() {
    eExploreType = PickStepKind(RowOf(currentExploreCount), world().random().Between(1, 100), eExploreType);
}

void MapManager::PlayWalkAni() { mRoadAni->Play("Walk"); }

void MapManager::PlayIdleAni() { mRoadAni->Play("Idle"); }

// The step after the last day step is a night step, so this reads the night row whichever step is
// under way.
int MapManager::GetRewardItem() const { return RowOf(dayExploreCount + 1).ClearRewardItemID; }

void MapManager::SpawnAlly() { mIngameManager->SpawnAlly(false, false); }

void MapManager::SpawnMonster() {
    const TData_Map& map = RowOf(currentExploreCount);
    const auto& monsters = IsNight(currentExploreCount) ? nightMonsterList : dayMonsterList;
    // An even pick is enough here, since the list already holds each monster as often as its
    // weight.
    const TData_MonsterGroup& wild = *monsters.at(world().random().Range(0, static_cast<int>(monsters.size())));
    const int level = world().random().Between(map.WildMonsterMinLevel, map.WildMonsterMaxLevel);
    const int skillLv = world().random().Between(map.WildMonsterSkillLevelMin, map.WildMonsterSkillLevelMax);
    const float attackSpeed = world().random().Range(map.AttackDelayMin, map.AttackDelayMax);
    mIngameManager->mMonster->Spawn(wild.ItemID, level, skillLv, attackSpeed, wild.RewardItemID);
    mIngameManager->eAutoDamageType = BestDefendedKind(Tables().mMonsterTable.Require(wild.ItemID));
}

// Takes the attack speed from the monster's own row, not from the map's range, and sets the skill
// level to its maximum.
void MapManager::SpawnMonster(int id, int level) {
    const float attackSpeed = Tables().mMonsterTable.Require(id).BaseAttackSpeed;
    mIngameManager->mMonster->Spawn(id, level, MaxLevel::SkillMaxLevel, attackSpeed, ItemIds::kStartingMonster);
}

void MapManager::DeSpawnMonster() { mIngameManager->mMonster->DeSpawn(); }

void MapManager::SpawnEgg() {
    const std::array chances{
        DesignerConfig::Value(ConfigRow::OneEggWeight), DesignerConfig::Value(ConfigRow::TwoEggsWeight),
        DesignerConfig::Value(ConfigRow::ThreeEggsWeight), DesignerConfig::Value(ConfigRow::FourEggsWeight)};
    const int count = PickEggCount(chances, world().random().Between(0, 100));
    const Clutch& clutch = ClutchOf(count);
    const int eggId = RowOf(currentExploreCount).QuimboID;
    // `count` is 1 to 4, so the slots stay within the clutch's places. Egg slots beyond it are not
    // touched.
    for (int slot = 0; slot < count; ++slot) {
        mIngameManager->mEggMonsterList.at(slot)->Spawn(eggId, clutch.places[slot], clutch.eggSize);
    }
}

void MapManager::SpawnItem() {
    const int boxId = RowOf(currentExploreCount).ExploreItemID;
    const BoxContents gift = RandomBoxManager::instance().Draw(boxId, BoxOpener::Gift);
    // All that was drawn is granted, while the popup names the first reward alone. A box that gave
    // nothing would throw at `at(0)`.
    gift.Grant();
    ResultUIWnd::instance().ShowItemGetPopup(true, gift.rewards.at(0).id, gift.rewards.at(0).count);
}

void MapManager::AddGold() {
    const bool night = IsNight(currentExploreCount);
    const int gold =
        night ? world().random().Between(nightMinGold, nightMaxGold) : world().random().Between(dayMinGold, dayMaxGold);
    // The bonus is cut, not rounded: 250 gold with a share of 0.25 adds 62 and gives 312.
    User::instance().AddGold(WithBonus(gold, User::instance().exploreBonusGold), false);
}

void MapManager::AddExp() {
    // The counter already stands on the next step when the exp is paid. With 5 day steps, a call
    // at step 6 still pays the day row's exp for step 5.
    const int step = currentExploreCount - 1;
    // A rank that is earned by night waits for the run's result.
    User::instance().AddExp(WithBonus(RowOf(step).EXPChance, User::instance().exploreBonusExp), !IsNight(step));
}
