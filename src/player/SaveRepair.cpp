/*
 * Checks a loaded state against the data tables and against its own lists, changing it in place.
 * Monsters are checked first: a bad one throws before anything is repaired, and teams and walkers
 * are then tested against a monster list that no pass shortens. `User` runs this once all records
 * are loaded.
 */
#include "player/SaveRepair.h"

#include <fmt/format.h>

#include <set>

#include "data/GExcelTableManager.h"
#include "platform/Store.h"
#include "player/User.h"
#include "player/records/RecordText.h"

namespace {

/// Throws for a table without rows: a broken installation is no reason to take the player's things.
bool IsListed(const auto& table, int id) {
    table.RequireAt(0);
    return table.IsValidData(id);
}

bool IsItem(int id) { return IsListed(Tables().mItemTable, id); }

bool IsEgg(int id) { return IsListed(Tables().mQuimboTable, id); }

void CheckMonsters(SavedState& state) {
    for (Monster_InvenData& monster : state.mMonsterInvenList) {
        const bool possible = Tables().mMonsterTable.IsValidData(monster.Id) && monster.Lv >= 1 &&
                              monster.Lv <= MaxLevel::MonsterMaxLevel && monster.SkillLv >= 1 &&
                              monster.SkillLv <= MaxLevel::SkillMaxLevel;
        if (!possible) {
            throw DamagedSave(fmt::format("there is no monster {} of level {} and skill level {}", monster.Id,
                                          monster.Lv, monster.SkillLv));
        }
        monster.Hp = std::min(monster.Hp, monster.MaxHp);
    }
}

void RepairTeams(SavedState& state) {
    for (TeamData& team : state.mTeamList) {
        std::set<int> members;
        for (int& slot : team.equipList) {
            // The range test comes first, so empty slots never enter the set. With eight monsters,
            // 2, 2, 9, -1, 0 becomes 2, -1, -1, -1, 0. The set is made anew for each team, so
            // teams may share a monster.
            if (!IsIndexOf(state.mMonsterInvenList, slot) || !members.insert(slot).second) slot = kEmptySlot;
        }
    }
}

void RepairWalkers(SavedState& state) {
    std::set<int> walking;
    std::erase_if(state.mWalkInvenList, [&](const Walk_InvenData& walker) {
        const bool inTown = walker.regionType == RegionType::House || walker.regionType == RegionType::FrontYard;
        // An entry outside the town is dropped before its monster is noted as walking, so it can't
        // push out a valid entry for the same monster.
        return !inTown || !IsIndexOf(state.mMonsterInvenList, walker.invenId) || !walking.insert(walker.invenId).second;
    });
}

void DropUnknownItems(SavedState& state) {
    std::erase_if(state.mEggInvenList, [](const Egg_InvenData& egg) { return !IsEgg(egg.Id); });
    for (AutoHatch_Data& slot : state.mAutoHatchDataList) {
        // An unknown egg empties its slot but keeps the slot's number and type, since the slots
        // themselves are a fixed set.
        if (slot.Id != 0 && !IsEgg(slot.Id)) slot = {.InvenNum = slot.InvenNum, .HatchType = slot.HatchType};
    }
    std::erase_if(state.mMaterialInvenList, [](const Material_InvenData& stack) { return !IsItem(stack.Id); });
    int position = 0;
    // Dropping stacks moves later ones up, so numbers 0, 2, 3 become 0, 1, 2.
    for (Material_InvenData& stack : state.mMaterialInvenList) stack.InvenNum = position++;
}

/// The tool screen finds a row's stack by its position, which a save from before the table changed gets wrong.
void AlignUseItems(SavedState& state) {
    const TableData_UseItem& table = Tables().mUseItemTable;
    std::deque<UseItem_InvenData> aligned;
    // Maps each saved position to its new one. With table rows 10, 20, 30 and saved stacks 20, 10,
    // 99, the new list is 10, 20, 30, 99 if 99 is a known item, and the map reads 1, 0, 3.
    std::vector<int> newPosition(state.mUseItemInvenList.size(), kEmptySlot);
    const auto append = [&](int id, int count) {
        aligned.push_back(UseItem_InvenData::Create(static_cast<int>(aligned.size()), id, count));
        return aligned.back().InvenNum;
    };

    const auto& saved = state.mUseItemInvenList;
    for (int position = 0; position < table.Count(); ++position) {
        const int id = table.arrayData[position].ItemID;
        const auto stack = std::ranges::find(saved, id, &UseItem_InvenData::Id);
        if (stack == saved.end()) {
            append(id, 0);
        } else {
            newPosition[stack - saved.begin()] = append(id, stack->Count);
        }
    }
    // Stacks that no table row claimed follow behind the rows, including a second stack of the
    // same item.
    for (int i = 0; IsIndexOf(saved, i); ++i) {
        if (newPosition[i] == kEmptySlot && IsItem(saved[i].Id)) newPosition[i] = append(saved[i].Id, saved[i].Count);
    }

    for (int* slot : {&state.mEquipItemData.equip_1, &state.mEquipItemData.equip_2}) {
        const bool holdsTool = IsIndexOf(saved, *slot) && table.IsValidData(saved[*slot].Id);
        *slot = holdsTool ? newPosition[*slot] : kEmptySlot;
    }
    // `saved` refers to this very list, so it can be replaced only after the equipped slots are
    // translated.
    state.mUseItemInvenList = std::move(aligned);
}

}  // namespace

void NoteSaveDamage(platform::Store& store) {
    if (!store.WasDamaged()) return;
    store.SetInt(kDamageFlag, 1);
    store.Commit();
}

void RepairLoadedState(SavedState& state) {
    CheckMonsters(state);
    RepairTeams(state);
    RepairWalkers(state);
    DropUnknownItems(state);
    AlignUseItems(state);
}
