#pragma once

/// A stat at `level`: the base plus the growth of the levels gained, cut toward zero.
constexpr int StatAtLevel(int base, float perLevel, int level) {
    return base + static_cast<int>(perLevel * static_cast<float>(level - 1));
}

/// A critical chance or critical damage at `level`, which grows without being cut.
constexpr float FractionAtLevel(float base, float perLevel, int level) {
    return base + perLevel * static_cast<float>(level - 1);
}

struct TData_Monster;

/// What a form grows to at a level, by the columns of its row; owned and wild monsters alike.
struct LevelStats {
    int hp = 0;
    int touchPower = 0;
    int swipePower = 0;
    int shakePower = 0;
    int touchDefence = 0;
    int swipeDefence = 0;
    int shakeDefence = 0;
    float criChance = 0;
    float criDamage = 0;
};

LevelStats StatsAtLevel(const TData_Monster& row, int level);

/// One owned monster; its index in the player's list is its identity everywhere.
struct Monster_InvenData {
    /// A monster of that kind and level, at full health.
    static Monster_InvenData Create(int id, int level, int skillLevel);

    /// Derives the unsaved fields from the tables; a field whose row is missing keeps its value.
    void LoadTableData();
    /// One level more, up to the cap, with the stats of that level. It neither heals nor saves.
    void LevelUp();
    /// Only adds; the growth rooms decide when to level up.
    void AddExp(int addExp);

    int TotalPower() const;
    int TotalDefense() const;

    int Id = 0;
    int Lv = 0;
    int SkillLv = 0;
    int MaxHp = 0;
    int Hp = 0;
    int Exp = 0;
    int TouchPower = 0;
    int TouchDefense = 0;
    int SwipePower = 0;
    int SwipeDefense = 0;
    int ShakePower = 0;
    int ShakeDefense = 0;
    bool Die = false;
    int TranscendenceLv = 0;

    // Not saved.
    int InvenNum = 0;  ///< Its index, as of the last sorted list.
    float CriChance = 0;
    float CriDamage = 0;
    bool bHasAni = false;
    int MonsterNeedExp = 0;          ///< To the next level.
    int MonsterSupplyExp = 0;        ///< Given as material.
    int MonsterTotalExp = 0;         ///< Gathered since level 1; 0 at the first and the last level.
    int MonsterTotalRequireExp = 0;  ///< From level 1 to the cap.
    int Price = 0;
    int LevelUpCost = 0;
    int SkillId = 0;
    int evolution = 0;
    int species = 0;
    int evolutionRecipeId = 0;
    int skillUpgradeRecipeId = 0;
    int evolutionRecipeCost = 0;
    int skillRecipeCost = 0;
    int TranscenedenceValue = 0;  ///< Transcendence steps given as material.

private:
    void GrowToLevel();
    void LoadLevelData();
    void LoadRecipeData();
};
