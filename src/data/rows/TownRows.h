#pragma once

#include "data/GroupedTable.h"
#include "data/KeyedTable.h"

/// One thing that the shop sells.
struct TData_Goods : TableRow {
    COLUMN(int, GoodsID);
    COLUMN(std::string, Name);
    COLUMN(int, CurrencyType);  ///< 2 Vorna, 3 gold.
    COLUMN(int, Cost);
    COLUMN(int, ItemID);
    COLUMN(int, Amount);
    COLUMN(int, BonusItemID);
    COLUMN(int, BonusAmount);
    COLUMN(int, IsBulkBuyable);
    COLUMN(std::string, IconAtlas);
    COLUMN(std::string, IconSprite);
    COLUMN(std::string, Description);

    KEYED_TABLE(Goods, GoodsID)
};
using TableData_Goods = KeyedTable<TData_Goods>;

/// The place of one card on a shop tab.
struct TData_Shop : TableRow {
    COLUMN(int, ShopID);
    COLUMN(int, GoodsID);
    COLUMN(int, DisplayType);  ///< 1 a big card, 0 a small one.
    COLUMN(int, DisplayLine);
    COLUMN(int, SortOrder);
    COLUMN(int, BestMark);
    COLUMN(int, HotMark);
    COLUMN(int, AdsIsAble);
    COLUMN(int, AdsChance);

    GROUPED_TABLE(Shop, ShopID, GoodsID)
};
using TableData_Shop = GroupedTable<TData_Shop>;

/// One sector of a reward wheel.
struct TData_Roulette : TableRow {
    COLUMN(int, RouletteType);  ///< 1 the free wheel, 2 the wheel for an ad.
    COLUMN(int, SortOrder);
    COLUMN(int, RewardItemID);
    COLUMN(int, ItemAmount);
    COLUMN(int, Chance);

    GROUPED_TABLE(Roulette, RouletteType, SortOrder)
};
using TableData_Roulette = GroupedTable<TData_Roulette>;

/// One cell or line of the stamp board.
struct TData_AttendanceBingo : TableRow {
    COLUMN(int, AttendanceBingoType);  ///< 1 a cell, 2 a line.
    COLUMN(int, Index);
    COLUMN(std::string, Location);  ///< The cells of a line, as "1,2,3".
    COLUMN(int, RewardItemID);
    COLUMN(int, RewardItemAmount);

    GROUPED_TABLE(AttendanceBingo, AttendanceBingoType, Index)
};
using TableData_AttendanceBingo = GroupedTable<TData_AttendanceBingo>;

/// One goal of the diary.
struct TData_Achievement : TableRow {
    COLUMN(int, AchievementID);
    COLUMN(std::string, Name);
    COLUMN(int, AchievementType);
    COLUMN(int, AchievementResetType);  ///< 2 is daily.
    COLUMN(int, Parameter_1);
    COLUMN(int, Parameter_2);
    COLUMN(std::string, Descriptions);

    KEYED_TABLE(Achievement, AchievementID)
};
using TableData_Achievement = KeyedTable<TData_Achievement>;

/// The objective and reward of one level of an achievement.
struct TData_AchievementPhase : TableRow {
    COLUMN(int, AchievementID);
    COLUMN(int, Index);
    COLUMN(int, ObjectiveValue);
    COLUMN(int, RewardItemID);
    COLUMN(int, RewardAmount);
    COLUMN(int, AchievementPoint);

    GROUPED_TABLE(AchievementPhase, AchievementID, Index)
};
using TableData_AchievementPhase = GroupedTable<TData_AchievementPhase>;

/// A reward for an ad; the game ships no such table.
struct TData_AdsReward : TableRow {
    COLUMN(int, AdsID);
    COLUMN(int, LocationType);
    COLUMN(int, AppearWeight);
    COLUMN(int, ItemID);
    COLUMN(int, Amount);
    COLUMN(std::string, IconAtlas);
    COLUMN(std::string, IconSprite);

    KEYED_TABLE(AdsReward, AdsID)
};
using TableData_AdsReward = KeyedTable<TData_AdsReward>;

/// One line that Lisa can say.
struct TData_NPCActive : TableRow {
    COLUMN(int, NpcActiveID);
    COLUMN(int, NpcActiveType);
    COLUMN(std::string, PrintLocaleName);
    COLUMN(int, TargetItemID);
    COLUMN(int, Parameter_1);
    COLUMN(int, Parameter_2);

    KEYED_TABLE(NPCActive, NpcActiveID)
};
using TableData_NPCActive = KeyedTable<TData_NPCActive>;

/// The seconds between two visits of one kind.
struct TData_NPCActiveType : TableRow {
    COLUMN(int, NpcActiveType);
    COLUMN(int, NpcActiveDelay);

    KEYED_TABLE(NPCActiveType, NpcActiveType)
};
using TableData_NPCActiveType = KeyedTable<TData_NPCActiveType>;

/// One line of the published box odds.
struct TData_ChanceNoti : TableRow {
    COLUMN(int, Index);
    COLUMN(std::string, ItemBoxName);
    COLUMN(std::string, ItemName);
    COLUMN(std::string, NotifyChance);

    KEYED_TABLE(ChanceNoti, Index)
};
using TableData_ChanceNoti = KeyedTable<TData_ChanceNoti>;
