#pragma once

#include <memory>
#include <vector>

#include "battle/combat/StatusEntries.h"
#include "core/MonoSingleton.h"

/// One side of a fight. The effects of one cast share it, so a target that one has picked is gone for the next.
using TargetList = std::shared_ptr<std::vector<engine::Ref<Monster_FSM>>>;

TargetList MakeTargetList(std::vector<engine::Ref<Monster_FSM>> members = {});
/// Puts the member with the least health first.
void SortByHp(const TargetList& targets);

/// One effect of a cast on its way to its targets.
struct EffectOrder {
    int skillId = 0;
    int skillLv = 0;
    TargetList targets;
    AbnormalType type = AbnormalType::AbnormalType_None;
    AbnormalCategory category = AbnormalCategory::None;
};

/// Hands out the hits, buffs and statuses of skills and tools, one target after another.
///
/// `count` is how many targets are picked, 0 for all. An order of a category that its effect cannot have does nothing.
class AbnormalManager : public Utils::MonoSingleton<AbnormalManager> {
public:
    /// A series of `hitsOrDuration` hits for the category `Damage`; otherwise a buff on the attack power.
    void Attack_Abnormal(const EffectOrder& order, DamageType eDamageType, float count, float value,
                         float hitsOrDuration);

    void Critical(const EffectOrder& order, float count, float value, float duration);
    void CriticalDamage(const EffectOrder& order, float count, float value, float duration);
    void AttackSpeed(const EffectOrder& order, float count, float value, float duration);
    void Defence_Abnormal(const EffectOrder& order, float count, float value, float duration);
    void AbnormalType_Dodge(const EffectOrder& order, float count, float value, float duration);
    void AbnormalType_DamageReduction(const EffectOrder& order, float count, float value, float duration);
    void AbnormalType_DamageReduction_Percent(const EffectOrder& order, float count, float value, float duration);
    void AbnormalType_Absorb(const EffectOrder& order, float count, float value, float duration);
    /// Strengthens the player's own attacks, by way of the first target.
    void AbnormalType_Manual_Attack(const EffectOrder& order, float value, float duration);

    void AbnormalType_Heal(const EffectOrder& order, float count, float hp);
    void AbnormalType_Revival(const EffectOrder& order, float count, float hp);
    void AbnormalType_Cure(const EffectOrder& order, float count, float chance);
    void AbnormalType_PreventNextDamage(const EffectOrder& order, float count, float chance);
    void AbnormalType_Invincibility(const EffectOrder& order, float count, float duration);
    void AbnormalType_PreventDamage(const EffectOrder& order, float count, float duration);
    void AbnormalType_Stun(const EffectOrder& order, float count, float duration);
    void AbnormalType_Fear(const EffectOrder& order, float count, float duration);
    /// Always reaches every target.
    void AbnormalType_IncreaseCooldownTime(const EffectOrder& order, float value, float duration);

    void AwakeSelf() override { bLoad = true; }

    // The pause after each hit, buff and status.
    static constexpr float damageDelay = 0.1f;
    static constexpr float buffDelay = 0.1f;
    static constexpr float abnormalDelay = 0.1f;

private:
    void StartBuff(const EffectOrder& order, float count, float value, float duration);
    void StartStatus(const EffectOrder& order, AbnormalCategory accepted, float count, float value, float duration);
    int PickIndex(const TargetList& targets);

    engine::Routine DamageRoutine(TargetList targets, DamageType kind, int count, int damage, float hits);
    template <class Entry>
    engine::Routine HandOutRoutine(TargetList targets, Entry entry, int count, float delay);
};
