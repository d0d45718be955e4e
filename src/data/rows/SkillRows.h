#pragma once

#include "data/GroupedTable.h"
#include "data/KeyedTable.h"

/// A skill's texts and its skill-up recipe.
struct TData_MonsterSkill : TableRow {
    COLUMN(int, SkillID);
    COLUMN(std::string, Name);
    COLUMN(int, CraftID);
    COLUMN(std::string, SkillVFX);
    COLUMN(std::string, SimpleDescription);
    COLUMN(std::string, VFXPosition);
    COLUMN(std::string, UseSFX);

    KEYED_TABLE(MonsterSkill, SkillID)
};
using TableData_MonsterSkill = KeyedTable<TData_MonsterSkill>;

/// The group of effects that a skill applies at one level.
struct TData_MonsterSkillLevel : TableRow {
    COLUMN(int, SkillID);
    COLUMN(int, SkillLevel);
    COLUMN(int, AbnormalGroupID);

    GROUPED_TABLE(MonsterSkillLevel, SkillID, SkillLevel)
};
using TableData_MonsterSkillLevel = GroupedTable<TData_MonsterSkillLevel>;

/// One effect of a group; file order is the order of applying them.
struct TData_AbnormalGroup : TableRow {
    COLUMN(int, AbnormalGroupID);
    COLUMN(int, AbnormalID);
    COLUMN(std::string, Name);

    GROUPED_TABLE(AbnormalGroup, AbnormalGroupID, AbnormalID)
};
using TableData_AbnormalGroup = GroupedTable<TData_AbnormalGroup>;

/// One effect of a skill.
struct TData_Abnormal : TableRow {
    COLUMN(int, AbnormalID);
    COLUMN(std::string, Name);
    COLUMN(int, AbnormalCategoryID);
    COLUMN(int, AbnormalType);
    COLUMN(float, Parameter_1);  ///< Mostly the number of targets, 0 for all.
    COLUMN(float, Parameter_2);  ///< Mostly the value.
    COLUMN(float, Parameter_3);  ///< Mostly seconds, or the number of hits.

    KEYED_TABLE(Abnormal, AbnormalID)
};
using TableData_Abnormal = KeyedTable<TData_Abnormal>;
