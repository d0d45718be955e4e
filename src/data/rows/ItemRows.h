#pragma once

#include "data/GroupedTable.h"
#include "data/KeyedTable.h"

/// The kind, texts and icon of anything that can be owned or granted.
struct TData_Item : TableRow {
    COLUMN(int, ItemID);
    COLUMN(std::string, ItemName);
    COLUMN(int, ItemType);
    COLUMN(int, ItemGrade);
    COLUMN(int, RequirePlayerRank);
    COLUMN(int, PurchasePrice);
    COLUMN(int, SellingPrice);
    COLUMN(int, IsSellable);
    COLUMN(int, MaxStackAmount);
    COLUMN(int, IsDirectUse);
    COLUMN(std::string, UseSFX);
    COLUMN(std::string, IconAtlas);
    COLUMN(std::string, IconSprite);
    COLUMN(std::string, Description);

    KEYED_TABLE(Item, ItemID)
};
using TableData_Item = KeyedTable<TData_Item>;

/// The name of an item kind.
struct TData_ItemType : TableRow {
    COLUMN(int, Index);
    COLUMN(std::string, ItemType);
    COLUMN(int, ItemContainerType);

    KEYED_TABLE(ItemType, Index)
};
using TableData_ItemType = KeyedTable<TData_ItemType>;

/// A tool or usable item.
struct TData_UseItem : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, UseItemType);
    COLUMN(int, SortOrder);
    COLUMN(int, InventoryValue);  ///< 1 the tool screen, 2 the use-item screen.
    COLUMN(float, ParameterValue_1);
    COLUMN(float, ParameterValue_2);
    COLUMN(float, ParameterValue_3);
    COLUMN(std::string, ItemSFX);
    COLUMN(std::string, Description);

    KEYED_TABLE(UseItem, ItemID)
};
using TableData_UseItem = KeyedTable<TData_UseItem>;

/// A decoration of the house and its bonus.
struct TData_DecoItem : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, DecoItemType);
    COLUMN(float, ParameterValue_1);
    COLUMN(std::string, IconSprite);  ///< The path of its object in the house.
    COLUMN(std::string, Description);

    KEYED_TABLE(DecoItem, ItemID)
};
using TableData_DecoItem = KeyedTable<TData_DecoItem>;

/// An egg, wild or kept.
struct TData_Quimbo : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, QuimboType);  ///< The region, 1 to 6.
    COLUMN(int, HatchQuimboHP);
    COLUMN(int, WildQuimboMinHit);
    COLUMN(int, WildQuimboMaxHit);
    COLUMN(int, QuimboGetMin);
    COLUMN(int, QuimboGetMax);
    COLUMN(int, RewardItemID);  ///< Of a wild egg the kept egg, of a kept egg the box that it hatches into.
    COLUMN(int, RewardItemAmount);
    COLUMN(std::string, HitVFX);
    COLUMN(std::string, Sprite);
    COLUMN(int, IsSpecialMark);  ///< 0 no star, 1 yellow, else blue.

    KEYED_TABLE(Quimbo, ItemID)
};
using TableData_Quimbo = KeyedTable<TData_Quimbo>;

/// How a box hands out its contents.
struct TData_ItemBox : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, BoxType);
    COLUMN(int, PaymentQuantityMin);
    COLUMN(int, PaymentQuantityMax);
    COLUMN(int, RequireInvenType);
    COLUMN(int, RequireSlotAmount);

    KEYED_TABLE(ItemBox, ItemID)
};
using TableData_ItemBox = KeyedTable<TData_ItemBox>;

/// One entry of a box or of a map's clear reward.
struct TData_ItemBoxReward : TableRow {
    COLUMN(int, ItemID);
    COLUMN(int, RewardItemID);
    COLUMN(int, AmountMin);
    COLUMN(int, AmountMax);
    COLUMN(int, AppearChance);

    GROUPED_TABLE(ItemBoxReward, ItemID, RewardItemID)
};
using TableData_ItemBoxReward = GroupedTable<TData_ItemBoxReward>;

/// The price of an evolution or a skill-up.
struct TData_CraftRecipe : TableRow {
    COLUMN(int, CraftID);
    COLUMN(int, CraftRecipeType);
    COLUMN(int, ParameterValue);
    COLUMN(int, Amount);
    COLUMN(int, CurrencyType);
    COLUMN(int, Cost);

    KEYED_TABLE(CraftRecipe, CraftID)
};
using TableData_CraftRecipe = KeyedTable<TData_CraftRecipe>;

/// One ingredient of a recipe.
struct TData_CraftMaterial : TableRow {
    COLUMN(int, CraftID);
    COLUMN(int, RequireItemID);
    COLUMN(int, Amount);

    GROUPED_TABLE(CraftMaterial, CraftID, RequireItemID)
};
using TableData_CraftMaterial = GroupedTable<TData_CraftMaterial>;
