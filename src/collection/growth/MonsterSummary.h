#pragma once

#include "engine/scene/Component.h"

class MonsterFace;
class SkillPager;
class StatBlock;
struct Monster_InvenData;

/// The portrait, four stats and skill that every growth panel shows.
class MonsterSummary {
public:
    /// Finds the three pieces below `panel`.
    void Bind(const engine::Component& panel);
    void Show(const Monster_InvenData& monster) const;

private:
    engine::Ref<MonsterFace> mFace;
    engine::Ref<StatBlock> mStats;
    engine::Ref<SkillPager> mSkill;
};
