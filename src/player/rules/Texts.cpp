/*
 * Turns table ids into display text: a table row supplies a locale key, and GetLocaleText swaps
 * that key for the Korean or English column of the locale row, by the user's current language.
 * FormatLocaleText fills placeholders on top of the same lookup. The skill and battle tool texts
 * do more, joining several looked-up names or working out numbers from the user's rank. No text is
 * kept here between calls, so a change of language shows from the next call on.
 */
#include "player/rules/Texts.h"

#include <cmath>

#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/User.h"
#include "player/rules/Lookups.h"

namespace ConstUtil {

std::string GetLocaleText(std::string_view key) {
    const TData_Locale* row = Tables().mLocaleTable.TryGetData(key);
    if (!row) {
        // An empty key comes back empty without a report, so a row may leave its text blank.
        if (!key.empty()) engine::World::current().Miss("no text for the key " + std::string(key));
        return std::string(key);
    }
    switch (User::instance().eLanguageType) {
        case LanguageType::Korean:
            return row->Text_ko;
        case LanguageType::English:
            return row->Text_en;
    }
    // Reached when the language is neither of the two cases: the key comes back, and no miss is
    // reported because the row exists.
    return std::string(key);
}

std::string FormatLocaleText(std::string_view key, std::initializer_list<FormatValue> values) {
    return FormatText(GetLocaleText(key), values);
}

std::string GetItemName(int id) { return GetLocaleText(Tables().mItemTable.Require(id).ItemName); }

std::string GetEggName(int eggId) { return Tables().mItemTable.Require(eggId).ItemName; }

std::string GetItemDescription(int itemId) {
    const TData_Item* row = Tables().mItemTable.TryGetData(itemId);
    return row ? GetLocaleText(row->Description) : "";
}

std::string GetShopItemName(int id) { return GetLocaleText(Tables().mGoodsTable.Require(id).Name); }

std::string GetShopItemDesc(int id) { return GetLocaleText(Tables().mGoodsTable.Require(id).Description); }

std::string GetMonsterName(int monsterId) { return GetLocaleText(Tables().mMonsterTable.Require(monsterId).Name); }

// The text sits in the Description of a monster row, so the id must be a monster's.
std::string GetStoryText(int id) { return GetLocaleText(Tables().mMonsterTable.Require(id).Description); }

std::string GetSkillName(int id) { return GetLocaleText(Tables().mMonsterSkillTable.Require(id).Name); }

std::string GetSkillSimpleExplain(int id) {
    return GetLocaleText(Tables().mMonsterSkillTable.Require(id).SimpleDescription);
}

std::string GetSkillExplain(int id, int level) {
    const GExcelTableManager& tables = Tables();
    // The level is capped from above only: a level past SkillMaxLevel reads the row of
    // SkillMaxLevel, while a low one goes to the table as it is.
    const int groupId =
        tables.mMonsterSkillLevelTable.Require(id, std::min(level, MaxLevel::SkillMaxLevel)).AbnormalGroupID;
    const auto* effects = tables.mAbnormalGrouopTable.TryGetDataListById(groupId);
    if (!effects) return "";

    std::string text;
    for (const TData_AbnormalGroup* effect : *effects) {
        // Comparing with the first pointer puts the slash before the later effects only: names A
        // and B give "A/B".
        if (effect != effects->front()) text += '/';
        text += GetLocaleText(tables.mAbnormalTable.Require(effect->AbnormalID).Name);
    }
    return text;
}

std::string GetUseItemDescription(int useItemId) {
    const TData_UseItem* row = Tables().mUseItemTable.TryGetData(useItemId);
    if (!row) return "";
    const float p1 = row->ParameterValue_1;
    const float p2 = row->ParameterValue_2;
    const float p3 = row->ParameterValue_3;
    const auto rank = static_cast<float>(User::instance().mUserData.Rank);
    // p1 is a divisor below, so zero or less means no growth and p2 stays as it is. With rank 10,
    // p1 5 and p2 0.25, grown is 0.25 * (10 / 5 + 1) = 0.75.
    const bool grows = p1 > 0;
    const float grown = grows ? p2 * (rank / p1 + 1) : p2;

    switch (GetUseItemType(useItemId)) {
        case UseItemType::AttackTool:
            // Uses its own curve instead of `grown`: rank 10, p1 2 and p2 3 give 100 + 30 = 130.
            return FormatLocaleText(row->Description, {static_cast<int>(std::pow(rank, p1) + p2 * rank)});
        case UseItemType::AttackSpeedTool:
            return FormatLocaleText(row->Description, {p3, grown});
        case UseItemType::DamageReduction:
            // A grown value is a fraction turned into a whole percentage, so 0.75 is shown as 75.
            return FormatLocaleText(row->Description, {grows ? std::trunc(grown * 100) : p2, p3});
        case UseItemType::HealItem:
            return FormatLocaleText(row->Description, {grows ? std::trunc(grown) : p2});
        case UseItemType::SkillColldownItem:
        case UseItemType::DamagePreventionItem:
            return FormatLocaleText(row->Description, {p3});
        default:
            return "";
    }
}

}  // namespace ConstUtil
