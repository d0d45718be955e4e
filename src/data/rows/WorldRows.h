#pragma once

#include "data/KeyedTable.h"

/// The day or night half of a run in one region, at one difficulty, for a band of ranks.
struct TData_Map : TableRow {
    COLUMN(int, MapID);
    COLUMN(std::string, Name);  ///< Holds "day" or "night".
    COLUMN(int, RegionType);
    COLUMN(int, Difficulty);  ///< 1 to 3.
    COLUMN(int, ReauireMinRank);
    COLUMN(int, ReauireMaxRank);
    COLUMN(int, ExploreMin);
    COLUMN(int, ExploreMax);
    COLUMN(int, RequireStamina);
    COLUMN(int, ClearRewardItemID);
    COLUMN(int, EXPChance);  ///< An amount: the rank exp of each step.
    COLUMN(int, QuimboChance);
    COLUMN(int, MonsterChance);
    COLUMN(int, ItemChance);
    COLUMN(int, GoldChance);
    COLUMN(int, QuimboID);
    COLUMN(int, MonsterGroupID);
    COLUMN(int, ExploreItemID);
    COLUMN(int, GetGoldMin);
    COLUMN(int, GetGoldMax);
    COLUMN(int, WildMonsterMinLevel);
    COLUMN(int, WildMonsterMaxLevel);
    COLUMN(float, AttackDelayMin);  ///< A speed, in attacks a second.
    COLUMN(float, AttackDelayMax);
    COLUMN(int, WildMonsterSkillLevelMin);
    COLUMN(int, WildMonsterSkillLevelMax);

    KEYED_TABLE(Map, MapID)
};
using TableData_Map = KeyedTable<TData_Map>;

/// What one player rank needs, allows and awards.
struct TData_Player : TableRow {
    COLUMN(int, PlayerRank);
    COLUMN(int, PlayerNeedExp);
    COLUMN(int, StaminaMax);
    COLUMN(int, ItemID);  ///< The reward for reaching the rank.
    COLUMN(int, ItemAccount);
    COLUMN(int, WalkMax);

    KEYED_TABLE(Player, PlayerRank)
};
using TableData_Player = KeyedTable<TData_Player>;

/// One tunable number.
struct TData_DesignerConfig : TableRow {
    COLUMN(std::string, Name);
    COLUMN(float, Value);

    KEYED_TABLE(DesignerConfig, Name)
};
using TableData_DesignerConfig = KeyedTable<TData_DesignerConfig>;

/// One text in both languages.
struct TData_Locale : TableRow {
    COLUMN(std::string, Key);
    COLUMN(std::string, Text_ko);
    COLUMN(std::string, Text_en);

    KEYED_TABLE(Locale, Key)
};
using TableData_Locale = KeyedTable<TData_Locale>;
