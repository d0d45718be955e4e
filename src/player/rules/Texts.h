#pragma once

#include <string>
#include <string_view>

#include "player/rules/Formats.h"

// Names and descriptions in the player's language.
namespace ConstUtil {

inline constexpr const char* stampNameLocale1 = "UI_Popup_Daily_Stamp_01";
inline constexpr const char* stampNameLocale2 = "UI_Popup_Daily_Stamp_02";
inline constexpr const char* stampNameLocale3 = "UI_Popup_Daily_Stamp_03";

/// A key without a row gives the key itself, and is reported as a miss.
std::string GetLocaleText(std::string_view key);
/// The text of `key` with its placeholders filled: `FormatLocaleText("UI_Shop_Cash_Bonus", {amount})`.
std::string FormatLocaleText(std::string_view key, std::initializer_list<FormatValue> values);

std::string GetItemName(int id);
/// The key of the egg's name, not its text.
std::string GetEggName(int eggId);
/// "" for an id without a row.
std::string GetItemDescription(int itemId);
std::string GetShopItemName(int id);
std::string GetShopItemDesc(int id);
std::string GetMonsterName(int monsterId);
std::string GetStoryText(int id);
std::string GetSkillName(int id);
std::string GetSkillSimpleExplain(int id);
/// The names of the effects of a skill at that level, with "/" between them.
std::string GetSkillExplain(int id, int level);
/// A battle tool's description with its numbers at the player's rank; "" for any other item.
std::string GetUseItemDescription(int useItemId);

}  // namespace ConstUtil
