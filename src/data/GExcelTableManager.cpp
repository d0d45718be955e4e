/*
 * Fills the table containers that the manager holds as members and empties their indexes when the
 * application quits. `Awake` drives the start: `Init` lists pointers to the containers, then
 * `LoadAllExcelFiles` walks that list, so registration has to come first. Loading and unloading
 * share this one list, and a container left out of it is neither filled nor emptied here.
 */
#include "data/GExcelTableManager.h"

const GExcelTableManager& Tables() { return GExcelTableManager::instance(); }

GExcelTableManager::GExcelTableManager() = default;
GExcelTableManager::~GExcelTableManager() = default;

void GExcelTableManager::Awake() {
    object().MakePersistent();
    Init();
    try {
        // The message is kept for later readers of `loadError`, while the rethrow still lets the
        // caller of `Awake` see the failure.
        LoadAllExcelFiles();
    } catch (const std::exception& error) {
        loadError = error.what();
        throw;
    }
}

void GExcelTableManager::OnApplicationQuit() { UnLoadAllExcelFiles(); }

// Appends without looking for duplicates: a second call with no unload between would list each
// container twice and load it twice.
void GExcelTableManager::Init() {
    const std::initializer_list<TableData_Base*> loadOrder = {&mAbnormalTable,
                                                              &mAbnormalGrouopTable,
                                                              &mAchieveMentTable,
                                                              &mAchieveMentParseTable,
                                                              &mAttendanceBingoTable,
                                                              &mCraftMaterialTable,
                                                              &mCraftRecipeTable,
                                                              &mDesignerConfigTable,
                                                              &mGoodsTable,
                                                              &mShopTable,
                                                              &mItemTable,
                                                              &mItemBoxTable,
                                                              &mItemBoxRewardTable,
                                                              &mItemTypeTable,
                                                              &mMonsterTypeTable,
                                                              &mMapTable,
                                                              &mMonsterTable,
                                                              &mLocaleTable,
                                                              &mNpcActiveTable,
                                                              &mNpcActiveTypeTable,
                                                              &mMonsterGroupTable,
                                                              &mMonsterLevelTable,
                                                              &mMonsterSkillTable,
                                                              &mMonsterSkillLevelTable,
                                                              &mMonsterTranscendenceTable,
                                                              &mPlayerTable,
                                                              &mQuimboTable,
                                                              &mUseItemTable,
                                                              &mDecoItemTable,
                                                              &mChanceNotiTable,
                                                              &mRouletteTable};
    for (TableData_Base* table : loadOrder) Regist_ExcelTable(table);
}

TableData_Base* GExcelTableManager::Regist_ExcelTable(TableData_Base* excelTable) {
    // The list borrows the pointer, so a container must outlive its entry; null is skipped and
    // handed back.
    if (excelTable) mTableDataList.push_back(excelTable);
    return excelTable;
}

void GExcelTableManager::LoadAllExcelFiles() {
    // The result of `Load` is ignored: a container without an asset stays as it was and the loop
    // goes on. Only an exception ends it, leaving earlier containers filled and `bLoad` untouched.
    for (TableData_Base* table : mTableDataList) table->Load(false, false);
    // The pointers aim into `arrayData`, so replacing the monster rows invalidates them. Clearing
    // first keeps a repeated load from listing old rows beside new ones.
    mMonsterDataList.clear();
    for (const TData_Monster& row : mMonsterTable.arrayData) mMonsterDataList.push_back(&row);
    bLoad = true;
}

void GExcelTableManager::UnLoadAllExcelFiles() {
    // By default `Destroy` clears just the index, so rows in `arrayData` outlive it. Loading again
    // needs `Init` first, because the emptied list would load nothing.
    for (TableData_Base* table : mTableDataList) table->Destroy();
    mTableDataList.clear();
}
