#pragma once

#include <span>

#include "battle/combat/StatusEntries.h"

/// The sums of a fight.
namespace BattleCalculator {

/// Grows a little faster than the attack, and is at least 1 for any attack at all.
float GetBasicDamage(int attackDamage, int monsterDefence);
float GetCriticalDamage(int attackDamage, int monsterDefence, float criDamage);
/// The basic damage with the critical factor, or else with the factor of the two types' relation.
float GetNatualEnemyDamage(StrongType eStrongType, int attackDamage, int monsterDefence, float criDamage,
                           bool bCritical);
/// The damage after the target's reductions; a hit that they swallow whole still does 1.
int GetRealDamage(StrongType eStrongType, int attackDamage, int monsterDefence, float baseReduceDamage,
                  float baseReduceDamageRate, float criDamage, bool bCritical);

/// Seconds between attacks, cut to hundredths; endless for a speed of 0 or less.
double GetAttackDelay(float attacksPerSecond);

/// What a combatant strikes with.
struct Offence {
    int power = 0;
    float criticalChance = 0;
    float criticalBonus = 0;
    float absorb = 0;  ///< The share of the power that the attacker heals.
};

/// What a combatant meets a hit with.
struct Guard {
    int defence = 0;
    float dodge = 0;
    int flatReduction = 0;
    float reductionRate = 0;
};

Offence WithBuffs(Offence base, DamageType kind, std::span<const Buff> buffs);
Guard WithBuffs(Guard base, DamageType kind, std::span<const Buff> buffs);

/// The health that a team revival gives: all of it, or a fifth after an ad.
int GetRevivalHp(int maxHp, bool bAd);

/// The one of three values that goes with a kind of hit; a tool's hit has none and gives 0.
template <class T>
constexpr T ByKind(DamageType kind, T touch, T slide, T shake) {
    switch (kind) {
        case DamageType::Touch:
            return touch;
        case DamageType::Slide:
            return slide;
        case DamageType::Shake:
            return shake;
        default:
            return T{};
    }
}

}  // namespace BattleCalculator
