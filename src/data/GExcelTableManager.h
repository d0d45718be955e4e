#pragma once

#include <optional>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MonsterRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/TownRows.h"
#include "data/rows/WorldRows.h"

/// Owns the designer's tables, which load at its first use and never change.
class GExcelTableManager : public Utils::MonoSingleton<GExcelTableManager> {
public:
    /// Registers the containers in load order.
    void Init();
    TableData_Base* Regist_ExcelTable(TableData_Base* excelTable);
    /// Sets `bLoad` at its end. A malformed table throws a `TableError` and stops the load there.
    void LoadAllExcelFiles();
    void UnLoadAllExcelFiles();

    std::vector<TableData_Base*> mTableDataList;

    TableData_Abnormal mAbnormalTable;
    TableData_AbnormalGroup mAbnormalGrouopTable;
    TableData_Achievement mAchieveMentTable;
    TableData_AchievementPhase mAchieveMentParseTable;
    TableData_AttendanceBingo mAttendanceBingoTable;
    TableData_CraftMaterial mCraftMaterialTable;
    TableData_CraftRecipe mCraftRecipeTable;
    TableData_DesignerConfig mDesignerConfigTable;
    TableData_Goods mGoodsTable;
    TableData_Shop mShopTable;
    TableData_Item mItemTable;
    TableData_ItemBox mItemBoxTable;
    TableData_ItemBoxReward mItemBoxRewardTable;
    TableData_ItemType mItemTypeTable;
    TableData_MonsterType mMonsterTypeTable;
    TableData_Map mMapTable;
    TableData_Monster mMonsterTable;
    TableData_Locale mLocaleTable;
    TableData_NPCActive mNpcActiveTable;
    TableData_NPCActiveType mNpcActiveTypeTable;
    TableData_MonsterGroup mMonsterGroupTable;
    TableData_MonsterLevel mMonsterLevelTable;
    TableData_MonsterSkill mMonsterSkillTable;
    TableData_MonsterSkillLevel mMonsterSkillLevelTable;
    TableData_MonsterTranscendence mMonsterTranscendenceTable;
    TableData_Player mPlayerTable;
    TableData_Quimbo mQuimboTable;
    TableData_UseItem mUseItemTable;
    TableData_DecoItem mDecoItemTable;
    TableData_ChanceNoti mChanceNotiTable;
    TableData_Roulette mRouletteTable;
    std::optional<TableData_AdsReward> mAdsRewardTable;  ///< Never set.

    /// Every monster row in file order.
    std::vector<const TData_Monster*> mMonsterDataList;

    /// Why the tables are not loaded, naming the file.
    std::string loadError;

    // Defined out of line, or every file that reads a table would compile all 32 containers.
    GExcelTableManager();
    ~GExcelTableManager() override;

    void Awake() override;
    void OnApplicationQuit() override;
};

/// The loaded tables: `Tables().mItemTable.Require(id)`.
const GExcelTableManager& Tables();
