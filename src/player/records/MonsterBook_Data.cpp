/*
 * Rebuilds the book's pages from the monster table and restores the ids of the kinds owned.
 * Without a saved book the ids come from the monster inventory, which therefore has to be loaded
 * first.
 */
#include "player/records/MonsterBook_Data.h"

#include <algorithm>

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/records/RecordText.h"

void MonsterBook_Data::ConvertGameData() {
    BuildPages();
    if (strLoadData.empty()) {
        for (const Monster_InvenData& monster : User::instance().mMonsterInvenList) Enter(monster.Id);
        return;
    }
    const Fields ids(strLoadData);
    for (int i = 0; ids.Has(i); ++i) Enter(ids.Strict(i));
}

void MonsterBook_Data::BuildPages() {
    const TableData_Monster& table = Tables().mMonsterTable;
    // Without this, a second load would list each page twice.
    mMonsterBookList.clear();
    for (const TData_Monster& row : table.arrayData) {
        // Wild forms get no page.
        if (row.IsWild) continue;
        // A fully grown reference: its hit points grow to the top level by the same rule as its powers.
        mMonsterBookList.push_back(
            Monster_InvenData::Create(row.ItemID, MaxLevel::MonsterMaxLevel, MaxLevel::SkillMaxLevel));
    }
}

std::string MonsterBook_Data::GetSaveData() { return strSaveData = RecordWriter().Entry(mGetMonsterIdList).Take(); }

bool MonsterBook_Data::Has(int monsterId) const { return std::ranges::count(mGetMonsterIdList, monsterId) > 0; }

void MonsterBook_Data::Enter(int monsterId) {
    // Ids repeated in the inventory or in the saved text are dropped here.
    if (!Has(monsterId)) mGetMonsterIdList.push_back(monsterId);
}
