#pragma once

#include <string>

#include "data/GameEnums.h"

struct EquipItemData;

/// The two screens that list the player's use items.
enum class ItemScreen { Tools, Bag };

/// How an item is used; every box is a `Box`, whatever its row says.
UseItemType UseTypeOf(int itemId);
/// Whether items of this type are equipped for battle rather than used in the town.
bool IsBattleTool(UseItemType type);
/// The key of the caption on an item's button.
const char* UseButtonKey(UseItemType type);
/// A tool's effects, of which the first two are shown, one to a line.
std::string EffectLines(const std::string& description);

bool IsEquipped(const EquipItemData& slots, int invenId);
/// Frees the slot that holds the stack, or else puts it into the first free one.
void ToggleEquipped(EquipItemData& slots, int invenId);

/// Uses one item of the stack, or tells the player why not. False only for a box whose contents would find no room.
bool UseItem(int invenId, ItemScreen screen);
