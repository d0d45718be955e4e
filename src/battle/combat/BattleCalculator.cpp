/*
 * Computes damage, attack delay and buffed stats from plain values, without keeping any state.
 * GetRealDamage builds on GetNatualEnemyDamage, which takes either the critical or the
 * type-relation path, and both start from GetBasicDamage. The WithBuffs overloads take a copy of
 * the base stats and return it changed, so the caller's base values stay as they were.
 */
#include "battle/combat/BattleCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/DesignerConfig.h"

namespace BattleCalculator {
namespace {

using enum AbnormalType;

constexpr float kAttackExponent = 2.05f;
constexpr float kCriticalFactor = 1.2f;
constexpr float kAdRevivalShare = 0.2f;

float RelationFactor(StrongType relation) {
    switch (relation) {
        case StrongType::None:
        case StrongType::Same:
            return DesignerConfig::Value(ConfigRow::NeutralDamageFactor);
        case StrongType::Strong:
            return DesignerConfig::Value(ConfigRow::StrongDamageFactor);
        case StrongType::Week:
            return DesignerConfig::Value(ConfigRow::WeakDamageFactor);
    }
    return 0;
}

/// The value of a buff, or minus that of a debuff.
float SignedValue(const Buff& buff) {
    if (buff.eAbnormalCategory == AbnormalCategory::Buff) return buff.value;
    return buff.eAbnormalCategory == AbnormalCategory::DeBuff ? -buff.value : 0;
}

}  // namespace

float GetBasicDamage(int attackDamage, int monsterDefence) {
    const float power = std::pow(static_cast<float>(attackDamage), kAttackExponent);
    // Attack and defence must not add up to 0. Attack 10 against defence 10 gives about 112.2 / 20
    // = 5.6, rounded up to 6.
    return std::ceil(power / static_cast<float>(attackDamage + monsterDefence));
}

float GetCriticalDamage(int attackDamage, int monsterDefence, float criDamage) {
    return (criDamage + kCriticalFactor) * GetBasicDamage(attackDamage, monsterDefence);
}

float GetNatualEnemyDamage(StrongType eStrongType, int attackDamage, int monsterDefence, float criDamage,
                           bool bCritical) {
    // A critical hit ignores the type relation: a bonus of 0.5 on a basic 6 gives 1.7 * 6 = 10.2.
    if (bCritical) return GetCriticalDamage(attackDamage, monsterDefence, criDamage);
    return GetBasicDamage(attackDamage, monsterDefence) * RelationFactor(eStrongType);
}

int GetRealDamage(StrongType eStrongType, int attackDamage, int monsterDefence, float baseReduceDamage,
                  float baseReduceDamageRate, float criDamage, bool bCritical) {
    const float damage = GetNatualEnemyDamage(eStrongType, attackDamage, monsterDefence, criDamage, bCritical);
    // The rate applies to the full damage and the flat part comes off last: 20 with a rate of 0.25
    // and 3 flat leaves 12.
    const float real = damage - damage * baseReduceDamageRate - baseReduceDamage;
    return real <= 0 ? 1 : static_cast<int>(real);
}

double GetAttackDelay(float attacksPerSecond) {
    if (attacksPerSecond <= 0) return std::numeric_limits<double>::infinity();
    const float hundredths = 1 / attacksPerSecond * 100;
    // Cut, not rounded: 3 attacks a second give 33.3 hundredths, so 0.33.
    return std::trunc(double{hundredths}) / 100;
}

Offence WithBuffs(Offence offence, DamageType kind, std::span<const Buff> buffs) {
    const AbnormalType powerType =
        ByKind(kind, AbnormalType_Attack_Touch, AbnormalType_Attack_Slide, AbnormalType_Attack_Shake);
    for (const Buff& buff : buffs) {
        const bool raises = buff.eAbnormalCategory == AbnormalCategory::Buff;
        // Each buff loses its fraction separately, so two of 1.5 add 2. Debuffs leave the power
        // alone.
        if (buff.eAbnormalType == powerType && raises) offence.power += static_cast<int>(buff.value);
        if (buff.eAbnormalType == AbnormalType_Critical) offence.criticalChance += SignedValue(buff);
        if (buff.eAbnormalType == AbnormalType_CriticalDamage) offence.criticalBonus += SignedValue(buff);
        if (buff.eAbnormalType == AbnormalType_Absorb) {
            // Clamped at each step, so the order counts: 0.8 plus 0.5 stops at 1, and a debuff of
            // 0.3 then leaves 0.7.
            offence.absorb = std::clamp(offence.absorb + SignedValue(buff), 0.0f, 1.0f);
        }
    }
    return offence;
}

Guard WithBuffs(Guard guard, DamageType kind, std::span<const Buff> buffs) {
    const AbnormalType defenceType =
        ByKind(kind, AbnormalType_Defense_Touch, AbnormalType_Defense_Slide, AbnormalType_Defense_Shake);
    for (const Buff& buff : buffs) {
        if (buff.eAbnormalType == defenceType) guard.defence += static_cast<int>(SignedValue(buff));
        // These three carry their own sign: the tables give a debuff a negative value.
        if (buff.eAbnormalType == AbnormalType_DamageReduction) guard.flatReduction += static_cast<int>(buff.value);
        if (buff.eAbnormalType == AbnormalType_DamageReduction_Percent) guard.reductionRate += buff.value;
        if (buff.eAbnormalType == AbnormalType_Dodge) guard.dodge = std::clamp(guard.dodge + buff.value, 0.0f, 1.0f);
    }
    // Floored only after the loop, so the order does not matter: 5 with -8 and +4 ends at 1 either
    // way.
    guard.defence = std::max(guard.defence, 0);
    return guard;
}

int GetRevivalHp(int maxHp, bool bAd) {
    // The cast drops the fraction: a maximum of 99 gives 19 after an ad.
    return bAd ? static_cast<int>(static_cast<float>(maxHp) * kAdRevivalShare) : maxHp;
}

}  // namespace BattleCalculator
