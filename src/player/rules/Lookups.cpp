/*
 * Reads single columns from the data tables and holds the rules of the monster types. Readers that
 * use Require count on the row being there, while those that use TryGetData answer a missing row
 * with a default. GetMonsterType takes a monster's type number to the type table and gives the
 * name found there to EnumUtil's Parse. GetStrongType compares two such types by their distance on
 * a wheel, and GetAttackType maps one random roll to three weights.
 */
#include "player/rules/Lookups.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/records/RecordText.h"

namespace ConstUtil {

ItemType GetItemType(int id) { return static_cast<ItemType>(Tables().mItemTable.Require(id).ItemType); }

UseItemType GetUseItemType(int id) {
    const TData_UseItem* row = Tables().mUseItemTable.TryGetData(id);
    return row ? static_cast<UseItemType>(row->UseItemType) : UseItemType::Box;
}

int GetShopItemPrice(int id) { return Tables().mGoodsTable.Require(id).Cost; }

int GetShopItemCurrencyType(int id) { return Tables().mGoodsTable.Require(id).CurrencyType; }

int GetEggMaxHp(int eggId) { return Tables().mQuimboTable.Require(eggId).HatchQuimboHP; }

int GetEvolutionPhase(int id) {
    const TData_Monster* row = Tables().mMonsterTable.TryGetData(id);
    return row ? row->EvolutionPhase : 1;
}

int GetMonsterSpecies(int monsterId) {
    const TData_Monster* row = Tables().mMonsterTable.TryGetData(monsterId);
    return row ? row->Species : 1;
}

// Reads the same column as GetEvolutionPhase, but without its fallback of 1.
int GetMonsterEvolution(int monsterId) { return Tables().mMonsterTable.Require(monsterId).EvolutionPhase; }

int GetMonsterId(int species, int evolution) {
    // Several rows can share a species and phase, so the order of this list decides which id is
    // returned.
    for (const TData_Monster* row : Tables().mMonsterDataList) {
        if (row->Species == species && row->EvolutionPhase == evolution) return row->ItemID;
    }
    throw TableError(fmt::format("Monster table: no row with Species {}, EvolutionPhase {}", species, evolution));
}

MonsterType GetMonsterType(int monsterId) {
    constexpr int kVariantOffset = 100;
    int index = Tables().mMonsterTable.Require(monsterId).MonsterType;
    // Numbers above 100 share the row of their base: 103 is looked up as 3, while 100 itself stays
    // as it is.
    if (index > kVariantOffset) index -= kVariantOffset;

    const std::string& name = Tables().mMonsterTypeTable.Require(index).MonsterType;
    if (const auto type = EnumUtil<MonsterType>::Parse(name)) return *type;
    throw TableError(fmt::format("MonsterType table, Index {}: \"{}\" is no monster type", index, name));
}

template <>
std::optional<MonsterType> EnumUtil<MonsterType>::Parse(std::string_view s) {
    // The position gives the value, counted from 1, so "Jungle_Monster" and "3" both give member
    // 3. Reordering the names would change the result.
    constexpr std::array kNames = {"Grassland_Monster", "Beach_Monster", "Jungle_Monster",
                                   "Sky_Monster",       "Ice_Monster",   "Volcano_Monster",
                                   "Angle_Monster",     "Devil_Monster", "Underground_Monster"};
    const std::optional<int> number = ParseInt(s);
    for (int member = 1; member <= std::ssize(kNames); ++member) {
        if (s == kNames[member - 1] || number == member) return static_cast<MonsterType>(member);
    }
    return std::nullopt;
}

StrongType GetStrongType(MonsterType hero, MonsterType enemy) {
    using enum MonsterType;
    // Each type beats the one after it, so this order is the rule itself. It is not the numbering
    // used in Parse, where Beach comes before Jungle.
    constexpr std::array kWheel = {Grassland_Monster, Jungle_Monster, Beach_Monster,
                                   Sky_Monster,       Ice_Monster,    Volcano_Monster};
    const auto heroPlace = std::ranges::find(kWheel, hero);
    const auto enemyPlace = std::ranges::find(kWheel, enemy);
    if (heroPlace == kWheel.end() || enemyPlace == kWheel.end()) return StrongType::None;

    // Adding the length keeps the remainder from going negative: Volcano against Grassland is (0 -
    // 5 + 6) % 6 = 1, which is Strong, and the reverse is 5, which is Week.
    const auto stepsAhead = (enemyPlace - heroPlace + std::ssize(kWheel)) % std::ssize(kWheel);
    if (stepsAhead == 0) return StrongType::Same;
    if (stepsAhead == 1) return StrongType::Strong;
    return stepsAhead == std::ssize(kWheel) - 1 ? StrongType::Week : StrongType::None;
}

DamageType GetAttackType(int touchPer, int swipePer, int shakePer) {
    const int total = touchPer + swipePer + shakePer;
    const int roll = engine::World::current().random().Range(0, total + 1);
    // With weights 50, 30 and 20, rolls 0 to 49 and 100 are touch, 50 to 79 slide and 80 to 99
    // shake. If all weights are 0, a roll of 0 equals the total and is touch.
    if (roll < touchPer || roll == total) return DamageType::Touch;
    return roll < touchPer + swipePer ? DamageType::Slide : DamageType::Shake;
}

}  // namespace ConstUtil
