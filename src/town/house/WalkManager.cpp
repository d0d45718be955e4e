/*
 * Keeps two staged lists of inventory indexes, one for each place, filled from the player's
 * walkers. Adding and removing change only these lists, and SettingWalkList writes them back and
 * respawns the town. LoadWalkList has to open the edit first, or the commit returns without
 * effect.
 */
#include "town/house/WalkManager.h"

#include <algorithm>

#include "player/User.h"
#include "town/house/TownMonsterManager.h"

void WalkManager::LoadWalkList() {
    bEditing = true;
    houseWalkList.clear();
    frontWalkList.clear();
    for (const Walk_InvenData& walker : User::instance().mWalkInvenList) {
        if (walker.regionType == RegionType::House) houseWalkList.push_back(walker.invenId);
        if (walker.regionType == RegionType::FrontYard) frontWalkList.push_back(walker.invenId);
    }
}

bool WalkManager::IsStaged(int invenId) const {
    return std::ranges::count(houseWalkList, invenId) + std::ranges::count(frontWalkList, invenId) > 0;
}

void WalkManager::AddWalkList(int invenId) {
    if (IsStaged(invenId)) return;
    const RegionType place = User::instance().GetRegion();
    if (place == RegionType::House) houseWalkList.push_back(invenId);
    if (place == RegionType::FrontYard) frontWalkList.push_back(invenId);
}

void WalkManager::RemoveWalkList(int invenId) {
    // An id is added only if neither list has it, so the yard needs a search only when the house
    // had no match.
    if (std::erase(houseWalkList, invenId) == 0) std::erase(frontWalkList, invenId);
}

void WalkManager::SettingWalkList() {
    // The flag is cleared in the same step as it is tested, so a second commit does nothing.
    if (!std::exchange(bEditing, false)) return;
    User& user = User::instance();
    TownMonsterManager::instance().DespawnAll();
    user.mWalkInvenList.clear();
    for (const int invenId : houseWalkList) user.mWalkInvenList.push_back({invenId, RegionType::House});
    for (const int invenId : frontWalkList) user.mWalkInvenList.push_back({invenId, RegionType::FrontYard});
    user.mAchieveData.monsterWalkCountData.RaiseTo(StagedCount());
    TownMonsterManager::instance().SpawnAll();
}
