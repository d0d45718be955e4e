#pragma once

#include "data/GroupedTable.h"
#include "data/KeyedTable.h"

/// One form of a monster: identity, stats with their growth, battle chances and pictures.
struct TData_Monster : TableRow {
    COLUMN(int, ItemID);
    COLUMN(std::string, Name);
    COLUMN(int, MonsterType);     ///< A key of the MonsterType table, or that key plus 100.
    COLUMN(int, Species);         ///< The evolution chain.
    COLUMN(int, EvolutionPhase);  ///< 0 base form, 1 first evolution, 2 final form.
    COLUMN(int, IsWild);          ///< Not 0: met only in the wild and left out of the book.
    COLUMN(int, CraftID);         ///< The evolution recipe.
    COLUMN(int, SkillID);
    COLUMN(float, RageOnChance);
    COLUMN(float, RunawayChance);
    COLUMN(int, TouchAttackChance);
    COLUMN(int, SlideAttackChance);
    COLUMN(int, ShakeAttackChance);
    COLUMN(int, SkillChance);
    COLUMN(float, WildMonSkillDmgPercent);
    COLUMN(int, Hp);
    COLUMN(float, HpPerLevel);
    COLUMN(int, Atk_1);  ///< 1 is touch, 2 slide, 3 shake.
    COLUMN(float, Atk_1PerLevel);
    COLUMN(int, Atk_2);
    COLUMN(float, Atk_2PerLevel);
    COLUMN(int, Atk_3);
    COLUMN(float, Atk_3PerLevel);
    COLUMN(int, Def_1);
    COLUMN(float, Def_1PerLevel);
    COLUMN(int, Def_2);
    COLUMN(float, Def_2PerLevel);
    COLUMN(int, Def_3);
    COLUMN(float, Def_3PerLevel);
    COLUMN(float, CriChance);
    COLUMN(float, CriChancePerLevel);
    COLUMN(float, CriDamage);
    COLUMN(float, CriDamagePerLevel);
    COLUMN(float, BaseAttackSpeed);  ///< Attacks a second.
    COLUMN(float, BaseDodgeRate);
    COLUMN(int, BaseReduceDamage);
    COLUMN(float, BaseReduceDamageRate);
    COLUMN(float, BaseAbsorbRate);
    COLUMN(std::string, Sprite);
    COLUMN(std::string, SkeletonName);
    COLUMN(int, SkeletonSkinName);
    COLUMN(int, Direction);  ///< The way the art faces: 1 right, -1 left.
    COLUMN(int, HasAnimation);
    COLUMN(float, MonsterSize);
    COLUMN(int, InfoPosition_Y);
    COLUMN(int, AngryMarkLocation);
    COLUMN(std::string, Desc_MonsterInfo);
    COLUMN(std::string, Description);

    KEYED_TABLE(Monster, ItemID)
};
using TableData_Monster = KeyedTable<TData_Monster>;

/// What one level of one monster needs, gives and costs.
struct TData_MonsterLevel : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, MonsterLevel);
    COLUMN(int, RequireExp);       ///< To the next level.
    COLUMN(int, TotalRequireEXP);  ///< Summed from level 1 through this level.
    COLUMN(int, SupplyExp);        ///< Given when fed to another monster.
    COLUMN(int, LevelUpCost);      ///< Gold for being fed to another monster.

    GROUPED_TABLE(MonsterLevel, ItemID, MonsterLevel)
};
using TableData_MonsterLevel = GroupedTable<TData_MonsterLevel>;

/// One wild monster of a map, with its weight and the monster that beating it wins.
struct TData_MonsterGroup : TableRow {
    COLUMN(int, MonsterGroupID);
    COLUMN(int, ItemID);
    COLUMN(int, RewardItemID);
    COLUMN(int, AppearWeight);

    GROUPED_TABLE(MonsterGroup, MonsterGroupID, ItemID)
};
using TableData_MonsterGroup = GroupedTable<TData_MonsterGroup>;

/// Ties a type number to a member of the `MonsterType` enumeration.
struct TData_MonsterType : TableRow {
    COLUMN(int, Index);
    COLUMN(std::string, MonsterType);
    COLUMN(std::string, Name);
    COLUMN(int, NatureEnemyType);

    KEYED_TABLE(MonsterType, Index)
};
using TableData_MonsterType = KeyedTable<TData_MonsterType>;

/// How many transcendence steps a monster gives as material.
struct TData_MonsterTranscendence : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, TranscendenceValue);

    KEYED_TABLE(MonsterTranscendence, ItemID)
};
using TableData_MonsterTranscendence = KeyedTable<TData_MonsterTranscendence>;
