/*
 * Filters the player's monster list down to indexes. MonstersWhere walks the list once and keeps
 * each index its predicate accepts, which makes the results ascending and free of duplicates.
 * IsFree asks CheckEquip about every team and then CheckWalk; the sell, material and transcendence
 * lists build on it, each narrower than the one before, while the level-up list looks at the level
 * alone.
 */
#include "player/rules/Candidates.h"

#include <algorithm>

#include "player/User.h"

namespace ConstUtil {
namespace {

std::vector<int> MonstersWhere(auto accepts) {
    std::vector<int> indexes;
    for (int index = 0; IsIndexOf(User::instance().mMonsterInvenList, index); ++index) {
        if (accepts(index)) indexes.push_back(index);
    }
    return indexes;
}

bool IsFree(int index) {
    for (int team = 0; team < kTeamCount; ++team) {
        if (CheckEquip(team, index)) return false;
    }
    return !CheckWalk(index);
}

}  // namespace

bool CheckEquip(int teamNum, int id) {
    const auto& teams = User::instance().mTeamList;
    return IsIndexOf(teams, teamNum) && std::ranges::count(teams[teamNum].equipList, id) > 0;
}

bool CheckWalk(int invenId) {
    return std::ranges::count(User::instance().mWalkInvenList, invenId, &Walk_InvenData::invenId) > 0;
}

std::vector<int> GetSellMonsterList() { return MonstersWhere(IsFree); }

std::vector<int> GetMaterialMonsterList(int targetInvenId) {
    return MonstersWhere([&](int index) { return index != targetInvenId && IsFree(index); });
}

std::vector<int> GetTranscendenceMaterialList(int targetInvenId) {
    const auto& monsters = User::instance().mMonsterInvenList;
    // This test must come first, because the lambda below reads the target's species through the
    // same index.
    if (!IsIndexOf(monsters, targetInvenId)) return {};
    std::vector<int> materials = GetMaterialMonsterList(targetInvenId);
    std::erase_if(materials, [&](int index) { return monsters[index].species != monsters[targetInvenId].species; });
    return materials;
}

std::vector<int> GetItemLevelUpMaterialMonsterList() {
    const auto& monsters = User::instance().mMonsterInvenList;
    // Team members and walkers stay in.
    return MonstersWhere([&](int index) { return monsters[index].Lv < MaxLevel::MonsterMaxLevel; });
}

}  // namespace ConstUtil
