#pragma once

#include <vector>

#include "battle/combat/AbnormalManager.h"
#include "core/MonoSingleton.h"

/// Turns a skill or a battle tool into effects on the caster's side (`ally`) and the opposing one (`enemy`).
class SkillManager : public Utils::MonoSingleton<SkillManager> {
public:
    void UseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList,
                  const TargetList& allyMonsterList, const TargetList& enemyMonsterList, bool isFear);
    /// The side that an effect of this category goes to; fear may swap or mix the sides.
    TargetList FindTargetList(const TargetList& allyMonsterList, const TargetList& enemyMonsterList,
                              AbnormalCategory eAbnormalCategory, float parameter1, bool isFear);
    void UseItem(int itemId, const TargetList& allyMonster, const TargetList& enemyMonster);

    void AwakeSelf() override { bLoad = true; }

private:
    engine::Routine AttackToolRoutine(engine::Ref<Monster_FSM> target, int damage, int hits);
};
