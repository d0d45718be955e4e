/*
 * Works out a monster's values from its id and level. GrowToLevel sets the stats that are saved
 * with the monster, while LoadTableData refreshes the values that are not saved, such as prices,
 * costs and critical chances. Create and LevelUp run both, in that order; loading a save runs only
 * the second, so the saved stats stand.
 */
#include "player/records/Monster_InvenData.h"

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/rules/Lookups.h"

LevelStats StatsAtLevel(const TData_Monster& row, int level) {
    return {
        .hp = StatAtLevel(row.Hp, row.HpPerLevel, level),
        .touchPower = StatAtLevel(row.Atk_1, row.Atk_1PerLevel, level),
        .swipePower = StatAtLevel(row.Atk_2, row.Atk_2PerLevel, level),
        .shakePower = StatAtLevel(row.Atk_3, row.Atk_3PerLevel, level),
        .touchDefence = StatAtLevel(row.Def_1, row.Def_1PerLevel, level),
        .swipeDefence = StatAtLevel(row.Def_2, row.Def_2PerLevel, level),
        .shakeDefence = StatAtLevel(row.Def_3, row.Def_3PerLevel, level),
        .criChance = FractionAtLevel(row.CriChance, row.CriChancePerLevel, level),
        .criDamage = FractionAtLevel(row.CriDamage, row.CriDamagePerLevel, level),
    };
}

Monster_InvenData Monster_InvenData::Create(int id, int level, int skillLevel) {
    Monster_InvenData monster{.Id = id, .Lv = level, .SkillLv = skillLevel};
    // Must come before Hp is set, since it supplies the MaxHp that a new monster starts with.
    monster.GrowToLevel();
    monster.Hp = monster.MaxHp;
    monster.LoadTableData();
    return monster;
}

// Leaves Hp alone, so each caller has to bring it in line with the new MaxHp.
void Monster_InvenData::GrowToLevel() {
    const LevelStats stats = StatsAtLevel(Tables().mMonsterTable.Require(Id), Lv);
    MaxHp = stats.hp;
    TouchPower = stats.touchPower;
    SwipePower = stats.swipePower;
    ShakePower = stats.shakePower;
    TouchDefense = stats.touchDefence;
    SwipeDefense = stats.swipeDefence;
    ShakeDefense = stats.shakeDefence;
}

// Values whose table row is missing keep what they held before. Id, Lv and Exp must be set by now.
void Monster_InvenData::LoadTableData() {
    const GExcelTableManager& tables = Tables();
    if (const TData_Monster* row = tables.mMonsterTable.TryGetData(Id)) {
        bHasAni = row->HasAnimation == 1;
        const LevelStats stats = StatsAtLevel(*row, Lv);
        CriChance = stats.criChance;
        CriDamage = stats.criDamage;
        SkillId = row->SkillID;
        evolutionRecipeId = row->CraftID;
    }
    evolution = ConstUtil::GetEvolutionPhase(Id);
    species = ConstUtil::GetMonsterSpecies(Id);
    if (const auto* item = tables.mItemTable.TryGetData(Id)) Price = item->SellingPrice;
    if (const auto* row = tables.mMonsterTranscendenceTable.TryGetData(Id))
        TranscenedenceValue = row->TranscendenceValue;
    LoadLevelData();
    // Comes last because it looks up the SkillId and evolutionRecipeId that were set above.
    LoadRecipeData();
}

void Monster_InvenData::LoadLevelData() {
    const TableData_MonsterLevel& levels = Tables().mMonsterLevelTable;
    if (const auto* level = levels.TryGetData(Id, Lv)) {
        MonsterNeedExp = level->RequireExp;
        MonsterSupplyExp = level->SupplyExp;
        LevelUpCost = level->LevelUpCost;
    }
    // The first level and the top level show no running total.
    if (Lv <= 1 || Lv >= MaxLevel::MonsterMaxLevel) {
        MonsterTotalExp = 0;
    } else if (const auto* below = levels.TryGetData(Id, Lv - 1)) {
        // Adds the progress within this level to the total of the level below: at level 5, with a
        // total of 400 for level 4 and Exp 30, the result is 430.
        MonsterTotalExp = SaturatingAdd(below->TotalRequireEXP, Exp);
    }
    if (const auto* last = levels.TryGetData(Id, MaxLevel::MonsterMaxLevel))
        MonsterTotalRequireExp = last->TotalRequireEXP;
}

void Monster_InvenData::LoadRecipeData() {
    const GExcelTableManager& tables = Tables();
    // Supplies the recipe id for the skill cost lookup below, so it has to run before it.
    if (const auto* skill = tables.mMonsterSkillTable.TryGetData(SkillId)) skillUpgradeRecipeId = skill->CraftID;
    if (const auto* recipe = tables.mCraftRecipeTable.TryGetData(evolutionRecipeId)) evolutionRecipeCost = recipe->Cost;
    if (const auto* recipe = tables.mCraftRecipeTable.TryGetData(skillUpgradeRecipeId)) skillRecipeCost = recipe->Cost;
}

void Monster_InvenData::LevelUp() {
    // At the cap nothing changes and no level-up is counted.
    if (Lv >= MaxLevel::MonsterMaxLevel) return;
    // The level rises first, as both calls below read it. Exp and the cost are not touched here.
    ++Lv;
    // Hp is only capped afterwards, not refilled: a monster at 50 of 80 that grows to 90 stays at
    // 50.
    GrowToLevel();
    // An evolved monster can start out with more than its new form has at this level.
    Hp = std::min(Hp, MaxHp);
    LoadTableData();

    AchieveData& counters = User::instance().mAchieveData;
    ++counters.monsterLevelUpCountData;
    ++counters.dailyMonsterLevelupAchieveData;
}

// Stops at the limit of int instead of wrapping round to a negative value.
void Monster_InvenData::AddExp(int addExp) { Exp = SaturatingAdd(Exp, addExp); }

// Widening the first operand makes the whole sum 64-bit. Three powers of 1,000,000,000 add up to
// 3,000,000,000, more than an int holds, and Saturate then brings the sum back into range.
int Monster_InvenData::TotalPower() const { return Saturate(std::int64_t{TouchPower} + SwipePower + ShakePower); }

int Monster_InvenData::TotalDefense() const {
    return Saturate(std::int64_t{TouchDefense} + SwipeDefense + ShakeDefense);
}
