/*
 * Turns a monster's skill or a player's tool into effects on lists of fighters. UseSkill takes the
 * skill's rows one at a time, lets FindTargetList choose a side, and has Apply route the row by
 * its type to AbnormalManager. UseItem goes by the tool's type instead and builds its own orders,
 * with strengths that depend on the player's rank. Two tools act on the fighters directly: healing
 * at once, and the attack tool through a routine that spreads its hits over time.
 */
#include "battle/combat/SkillManager.h"

#include <cmath>

#include "battle/combat/Monster_FSM.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"

using enum AbnormalType;

namespace {

constexpr float kToolHitInterval = 0.2f;
constexpr float kEveryone = 0;

// Skill ids that no monster has, so that a tool renews only its own effect.
constexpr int kSpeedToolSkill = 0;
constexpr int kGuardToolSkill = 1;
constexpr int kHushToolSkill = 2;
constexpr int kBubbleToolSkill = 3;

void ApplyAttack(AbnormalManager& effects, const EffectOrder& order, const AbnormalItem& row) {
    const auto strike = [&](AbnormalType type, DamageType kind) {
        if (order.type != type && order.type != AbnormalType_Attack_All) return;
        effects.Attack_Abnormal(order, kind, row.parameter1, row.parameter2, row.parameter3);
    };
    strike(AbnormalType_Attack_Touch, DamageType::Touch);
    strike(AbnormalType_Attack_Slide, DamageType::Slide);
    strike(AbnormalType_Attack_Shake, DamageType::Shake);
}

// `order` is a copy because its type is rewritten for each buff: Defense_All is split into a
// touch, a slide and a shake buff.
void ApplyDefence(AbnormalManager& effects, EffectOrder order, const AbnormalItem& row) {
    for (AbnormalType type : {AbnormalType_Defense_Touch, AbnormalType_Defense_Slide, AbnormalType_Defense_Shake}) {
        // The test reads the row, since order.type no longer holds the original type once a buff
        // has been given.
        if (row.eAbnormalType != type && row.eAbnormalType != AbnormalType_Defense_All) continue;
        order.type = type;
        effects.Defence_Abnormal(order, row.parameter1, row.parameter2, row.parameter3);
    }
}

// Row parameters have a fixed meaning here: 1 is the count, 2 the value, 3 the duration. A call
// passes on just those its effect needs, so a stun has no value and a heal no duration. A type not
// listed does nothing.
void Apply(const EffectOrder& order, const AbnormalItem& row) {
    AbnormalManager& effects = AbnormalManager::instance();
    const float count = row.parameter1;
    const float value = row.parameter2;
    const float duration = row.parameter3;
    switch (order.type) {
        case AbnormalType_Attack_Touch:
        case AbnormalType_Attack_Slide:
        case AbnormalType_Attack_Shake:
        case AbnormalType_Attack_All:
            return ApplyAttack(effects, order, row);
        case AbnormalType_Critical:
            return effects.Critical(order, count, value, duration);
        case AbnormalType_CriticalDamage:
            return effects.CriticalDamage(order, count, value, duration);
        case AbnormalType_AttackSpeed:
            return effects.AttackSpeed(order, count, value, duration);
        case AbnormalType_Defense_Touch:
        case AbnormalType_Defense_Slide:
        case AbnormalType_Defense_Shake:
        case AbnormalType_Defense_All:
            return ApplyDefence(effects, order, row);
        case AbnormalType_Dodge:
            return effects.AbnormalType_Dodge(order, count, value, duration);
        case AbnormalType_DamageReduction:
            return effects.AbnormalType_DamageReduction(order, count, value, duration);
        case AbnormalType_DamageReduction_Percent:
            return effects.AbnormalType_DamageReduction_Percent(order, count, value, duration);
        case AbnormalType_Manual_Attack_Touch:
        case AbnormalType_Manual_Attack_Slide:
        case AbnormalType_Manual_Attack_Shake:
        case AbnormalType_Manual_Attack_All:
            return effects.AbnormalType_Manual_Attack(order, value, duration);
        case AbnormalType_Heal:
            return effects.AbnormalType_Heal(order, count, value);
        case AbnormalType_Revival:
            return effects.AbnormalType_Revival(order, count, value);
        case AbnormalType_Cure:
            return effects.AbnormalType_Cure(order, count, value);
        case AbnormalType_Absorb:
            return effects.AbnormalType_Absorb(order, count, value, duration);
        case AbnormalType_PreventNextDamage:
            return effects.AbnormalType_PreventNextDamage(order, count, value);
        case AbnormalType_Invincibility:
            return effects.AbnormalType_Invincibility(order, count, duration);
        case AbnormalType_Stun:
            return effects.AbnormalType_Stun(order, count, duration);
        case AbnormalType_Fear:
            return effects.AbnormalType_Fear(order, count, duration);
        case AbnormalType_IncreaseCooldownTime:
            return effects.AbnormalType_IncreaseCooldownTime(order, row.parameter1, duration);
        case AbnormalType_PreventDamage:
            return effects.AbnormalType_PreventDamage(order, count, duration);
        default:
            return;
    }
}

int AttackToolDamage(const TData_UseItem& tool, float rank) {
    // Rank 4 with parameters 2 and 0.5 gives 16 + 2 = 18; a fraction in the sum is cut off.
    return static_cast<int>(std::pow(rank, tool.ParameterValue_1) + tool.ParameterValue_2 * rank);
}

/// A support tool gains its base value again for every so many ranks.
float SupportToolValue(const TData_UseItem& tool, float rank) {
    // A step of 0 would divide by zero and a negative one would shrink the value, so the base
    // value then applies at any rank.
    if (tool.ParameterValue_1 <= 0) return tool.ParameterValue_2;
    // The growth is smooth, not in jumps: base 20 and a step of 5 give 60 at rank 10 and 48 at
    // rank 7.
    return tool.ParameterValue_2 * (rank / tool.ParameterValue_1 + 1);
}

void HealWeakest(const TargetList& side, int count, int hp) {
    SortByHp(side);
    for (int i = 0; i < count && i < std::ssize(*side); ++i) (*side)[i]->Heal(hp);
}

}  // namespace

void SkillManager::UseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList,
                            const TargetList& allyMonsterList, const TargetList& enemyMonsterList, bool isFear) {
    for (const AbnormalItem& row : mAbnormalItemList) {
        // Each row looks for its own targets, as category and count may differ between rows. Under
        // fear the side is drawn again for each, so one skill may touch both sides.
        const TargetList targets =
            FindTargetList(allyMonsterList, enemyMonsterList, row.eAbnormalCategory, row.parameter1, isFear);
        Apply({skillId, skillLv, targets, row.eAbnormalType, row.eAbnormalCategory}, row);
    }
}

TargetList SkillManager::FindTargetList(const TargetList& allyMonsterList, const TargetList& enemyMonsterList,
                                        AbnormalCategory eAbnormalCategory, float parameter1, bool isFear) {
    // Fear with a count mixes both sides, enemies first. A separate list is needed, for inserting
    // into enemyMonsterList would leave allies among the enemies beyond this skill.
    if (isFear && parameter1 != 0) {
        TargetList both = MakeTargetList(*enemyMonsterList);
        both->insert(both->end(), allyMonsterList->begin(), allyMonsterList->end());
        return both;
    }
    // Drawn only under fear, and only for a count of 0: the whole row then goes to one side, which
    // may be the wrong one.
    const bool swapped = isFear && world().random().Range(0, 2) == 1;
    switch (eAbnormalCategory) {
        case AbnormalCategory::Buff:
        case AbnormalCategory::Abnormal_Friendly:
            return swapped ? enemyMonsterList : allyMonsterList;
        case AbnormalCategory::Damage:
        case AbnormalCategory::DeBuff:
        case AbnormalCategory::Abnormal_Enemy:
            return swapped ? allyMonsterList : enemyMonsterList;
        default:
            return MakeTargetList();
    }
}

void SkillManager::UseItem(int itemId, const TargetList& allyMonster, const TargetList& enemyMonster) {
    const TData_UseItem& tool = Tables().mUseItemTable.Require(itemId);
    const auto rank = static_cast<float>(ConstUtil::GetUserRank());
    const float value = SupportToolValue(tool, rank);
    // The third parameter has two readings: seconds for the tools with a lasting effect, and a
    // number of hits or of fighters healed for the others.
    const float seconds = tool.ParameterValue_3;
    const int times = static_cast<int>(tool.ParameterValue_3);
    AbnormalManager& effects = AbnormalManager::instance();
    switch (static_cast<UseItemType>(tool.UseItemType)) {
        case UseItemType::AttackTool:
            // Only the first enemy is struck, and `at` throws on an empty list, so there has to be
            // one. The call doesn't wait for the hits.
            StartRoutine(AttackToolRoutine(enemyMonster->at(0), AttackToolDamage(tool, rank), times));
            return;
        case UseItemType::AttackSpeedTool:
            // Tools use level 0, and an equal level renews an effect, so a second use of the same
            // tool renews the first while it lasts.
            return effects.AttackSpeed(
                {kSpeedToolSkill, 0, allyMonster, AbnormalType_AttackSpeed, AbnormalCategory::Buff},
                tool.ParameterValue_1, value, seconds);
        case UseItemType::DamageReduction:
            return effects.AbnormalType_DamageReduction_Percent(
                {kGuardToolSkill, 0, allyMonster, AbnormalType_DamageReduction_Percent, AbnormalCategory::Buff},
                kEveryone, value, seconds);
        case UseItemType::HealItem:
            return HealWeakest(allyMonster, times, static_cast<int>(value));
        case UseItemType::SkillColldownItem:
            return effects.AbnormalType_IncreaseCooldownTime(
                {kHushToolSkill, 0, enemyMonster, AbnormalType_IncreaseCooldownTime, AbnormalCategory::Abnormal_Enemy},
                tool.ParameterValue_1, seconds);
        case UseItemType::DamagePreventionItem:
            return effects.AbnormalType_PreventDamage(
                {kBubbleToolSkill, 0, allyMonster, AbnormalType_PreventDamage, AbnormalCategory::Abnormal_Friendly},
                kEveryone, seconds);
        default:
            return;
    }
}

engine::Routine SkillManager::AttackToolRoutine(engine::Ref<Monster_FSM> target, int damage, int hits) {
    // The target may vanish during a pause, so it is tested before each hit. Three hits land at
    // about 0, 0.2 and 0.4 seconds.
    for (int hit = 0; hit < hits && target; ++hit) {
        target->Damage(StrongType::None, DamageType::UseItem, damage, 0, false, false);
        co_await engine::Seconds(kToolHitInterval);
    }
}
