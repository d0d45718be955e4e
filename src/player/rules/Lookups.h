#pragma once

#include <optional>
#include <string_view>

#include "data/GameEnums.h"

// Single columns by id, and the rules of the monster types.
namespace ConstUtil {

ItemType GetItemType(int id);
/// `Box` for an id without a row.
UseItemType GetUseItemType(int id);
int GetShopItemPrice(int id);
int GetShopItemCurrencyType(int id);
int GetEggMaxHp(int eggId);

/// 1 for an id without a row.
int GetEvolutionPhase(int id);
/// 1 for an id without a row.
int GetMonsterSpecies(int monsterId);
int GetMonsterEvolution(int monsterId);
/// The first form of that species and evolution phase.
int GetMonsterId(int species, int evolution);
MonsterType GetMonsterType(int monsterId);

/// The wheel: Grassland beats Jungle, then Beach, Sky, Ice, Volcano and Grassland again. Other types are neutral.
StrongType GetStrongType(MonsterType hero, MonsterType enemy);
/// Rolls the kind of a monster's next attack by its three weights; touch has one extra chance.
DamageType GetAttackType(int touchPer, int swipePer, int shakePer);

/// Finds the member of an enumeration by its exact name, or its number as text.
template <class T>
struct EnumUtil {
    static std::optional<T> Parse(std::string_view s);
};
template <>
std::optional<MonsterType> EnumUtil<MonsterType>::Parse(std::string_view s);

}  // namespace ConstUtil
