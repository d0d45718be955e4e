/*
 * Groups pointers to the table's lines by type once, on waking, and then draws from a group at
 * random; the table must stay in place.
 */
#include "town/lisa/NpcManager.h"

#include "data/GExcelTableManager.h"
#include "data/GameEnums.h"

void NpcManager::AwakeSelf() {
    for (const TData_NPCActive& line : Tables().mNpcActiveTable.arrayData)
        mNpcActiveDic[line.NpcActiveType].push_back(&line);
    bLoad = true;
}

const TData_NPCActive* NpcManager::GetRandomData(int kind) {
    if (kind == static_cast<int>(NPCActiveType::AchieveType)) kind = static_cast<int>(NPCActiveType::HelpType);
    // Looking up an unknown kind adds an empty group, which then gives null.
    const std::vector<const TData_NPCActive*>& lines = mNpcActiveDic[kind];
    return lines.empty() ? nullptr : lines[world().random().Range(0, static_cast<int>(lines.size()))];
}
