/*
 * Follows three tables from a skill to its effects: the row for the skill and level names a group,
 * the group lists effect ids, and each id leads to the row whose fields are copied out.
 */
#include "battle/combat/StatusEntries.h"

#include "data/GExcelTableManager.h"

std::vector<AbnormalItem> LoadSkillEffects(int skillId, int skillLv) {
    const int groupId = Tables().mMonsterSkillLevelTable.Require(skillId, skillLv).AbnormalGroupID;
    std::vector<AbnormalItem> effects;
    for (const TData_AbnormalGroup* member : Tables().mAbnormalGrouopTable.RequireList(groupId)) {
        const TData_Abnormal& row = Tables().mAbnormalTable.Require(member->AbnormalID);
        effects.push_back({static_cast<AbnormalCategory>(row.AbnormalCategoryID),
                           static_cast<AbnormalType>(row.AbnormalType), row.Parameter_1, row.Parameter_2,
                           row.Parameter_3});
    }
    return effects;
}
