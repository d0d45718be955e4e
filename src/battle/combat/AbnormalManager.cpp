/*
 * Turns the effects of a cast into routines that reach their targets one after another, with a
 * short pause after each. The public methods check the order's category and pass it to StartBuff
 * or StartStatus, which build the entry and start HandOutRoutine; hits go through DamageRoutine
 * instead. The effects of one cast share a target list, and picking a target removes it from that
 * list, so routines running side by side see each other's picks.
 */
#include "battle/combat/AbnormalManager.h"

#include "battle/combat/Monster_FSM.h"
#include "engine/scene/World.h"

using engine::Routine;
using engine::Seconds;

namespace {

/// Every routine checks its target at each step: the battle may have been left since the last one.
using Target = engine::Ref<Monster_FSM>;

// Mind the order: the parameters are value, then duration, but the entry takes duration first.
template <class Entry>
Entry MakeEntry(const EffectOrder& order, float value, float duration) {
    return {{order.skillId, order.skillLv, nullptr, order.type, order.category, duration, value}};
}

// This overload and the next let HandOutRoutine treat buffs and statuses alike.
void Give(Monster_FSM& target, const Buff& buff) {
    target.AddBuff(buff);
    target.ShowBuffEffect(buff);
}

void Give(Monster_FSM& target, const Abnormal& abnormal) {
    target.AddAbnormal(abnormal);
    target.ShowAbnormalEffect(abnormal);
}

// Skill hits ignore the type relation and are never critical; the last argument marks them as a
// skill's.
void Hit(Monster_FSM& target, DamageType kind, int damage) {
    target.Damage(StrongType::None, kind, damage, 0, false, true);
}

}  // namespace

TargetList MakeTargetList(std::vector<Target> members) {
    return std::make_shared<std::vector<Target>>(std::move(members));
}

// Each reference must be live, because health is read through it. Members with equal health keep
// their order.
void SortByHp(const TargetList& targets) {
    std::ranges::stable_sort(*targets, {}, [](const Target& target) { return target->GetCurrentHp(); });
}

void AbnormalManager::Attack_Abnormal(const EffectOrder& order, DamageType eDamageType, float count, float value,
                                      float hitsOrDuration) {
    // Past this line the last argument counts hits and is no longer a duration.
    if (order.category != AbnormalCategory::Damage) return StartBuff(order, count, value, hitsOrDuration);
    StartRoutine(
        DamageRoutine(order.targets, eDamageType, static_cast<int>(count), static_cast<int>(value), hitsOrDuration));
}

void AbnormalManager::Critical(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::CriticalDamage(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::AttackSpeed(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::Defence_Abnormal(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::AbnormalType_Dodge(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::AbnormalType_DamageReduction(const EffectOrder& order, float count, float value, float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::AbnormalType_DamageReduction_Percent(const EffectOrder& order, float count, float value,
                                                           float duration) {
    StartBuff(order, count, value, duration);
}

void AbnormalManager::AbnormalType_Absorb(const EffectOrder& order, float count, float value, float duration) {
    // StartBuff would also accept a debuff, so the narrower test has to stand here.
    if (order.category == AbnormalCategory::Buff) StartBuff(order, count, value, duration);
}

void AbnormalManager::AbnormalType_Manual_Attack(const EffectOrder& order, float value, float duration) {
    // Given directly, without a routine, and the target stays in the shared list.
    if (!order.targets->empty()) order.targets->front()->AddUserBuff(MakeEntry<Buff>(order, value, duration));
}

void AbnormalManager::AbnormalType_Heal(const EffectOrder& order, float count, float hp) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, hp, 0);
}

void AbnormalManager::AbnormalType_Revival(const EffectOrder& order, float count, float hp) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, hp, 0);
}

void AbnormalManager::AbnormalType_Cure(const EffectOrder& order, float count, float chance) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, chance, 0);
}

void AbnormalManager::AbnormalType_PreventNextDamage(const EffectOrder& order, float count, float chance) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, chance, 0);
}

void AbnormalManager::AbnormalType_Invincibility(const EffectOrder& order, float count, float duration) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, 0, duration);
}

void AbnormalManager::AbnormalType_PreventDamage(const EffectOrder& order, float count, float duration) {
    StartStatus(order, AbnormalCategory::Abnormal_Friendly, count, 0, duration);
}

void AbnormalManager::AbnormalType_Stun(const EffectOrder& order, float count, float duration) {
    StartStatus(order, AbnormalCategory::Abnormal_Enemy, count, 0, duration);
}

void AbnormalManager::AbnormalType_Fear(const EffectOrder& order, float count, float duration) {
    // Fear may come from either side: a friendly order is matched against its own category, and
    // any other must be an enemy one.
    const bool ownSide = order.category == AbnormalCategory::Abnormal_Friendly;
    StartStatus(order, ownSide ? order.category : AbnormalCategory::Abnormal_Enemy, count, 0, duration);
}

void AbnormalManager::AbnormalType_IncreaseCooldownTime(const EffectOrder& order, float value, float duration) {
    // The 0 is the count, which selects all targets.
    StartStatus(order, AbnormalCategory::Abnormal_Enemy, 0, value, duration);
}

void AbnormalManager::StartBuff(const EffectOrder& order, float count, float value, float duration) {
    if (order.category != AbnormalCategory::Buff && order.category != AbnormalCategory::DeBuff) return;
    const Buff buff = MakeEntry<Buff>(order, value, duration);
    StartRoutine(HandOutRoutine(order.targets, buff, static_cast<int>(count), buffDelay));
}

void AbnormalManager::StartStatus(const EffectOrder& order, AbnormalCategory accepted, float count, float value,
                                  float duration) {
    if (order.category != accepted) return;
    const Abnormal status = MakeEntry<Abnormal>(order, value, duration);
    // A count below 1 is cut to 0 by the cast and so heals everyone, which needs no sorting.
    if (order.type != AbnormalType::AbnormalType_Heal || count < 1) {
        StartRoutine(HandOutRoutine(order.targets, status, static_cast<int>(count), abnormalDelay));
        return;
    }
    // A heal goes to the weakest, who stay in the list for the effects after it.
    SortByHp(order.targets);
    // A copy, so the hand-out does not shorten the shared list. With healths 30, 10, 20 and a
    // count of 2, the shared list becomes 10, 20, 30 and the copy keeps 10 and 20; the count of 0
    // below then reaches both.
    std::vector<Target> weakest = *order.targets;
    weakest.resize(std::min(weakest.size(), static_cast<std::size_t>(count)));
    StartRoutine(HandOutRoutine(MakeTargetList(std::move(weakest)), status, 0, abnormalDelay));
}

int AbnormalManager::PickIndex(const TargetList& targets) {
    // The list must not be empty; both routines test that just before calling.
    return world().random().Range(0, static_cast<int>(targets->size()));
}

// The parameters are taken by value because the routine outlives the call that started it, and
// with it the caller's order.
Routine AbnormalManager::DamageRoutine(TargetList targets, DamageType kind, int count, int damage, float hits) {
    if (count == 0) {
        // Walks a copy, since other effects may erase from the shared list during the pauses.
        const std::vector<Target> everyone = *targets;
        for (const Target& target : everyone) {
            // A fraction adds a whole hit: 2.5 gives hits at 0, 1 and 2, so three.
            for (float hit = 0; hit < hits && target; ++hit) {
                Hit(*target, kind, damage);
                co_await Seconds(damageDelay);
            }
        }
    }
    // The list can still shrink after this, so the loop tests for an empty list as well.
    count = std::min(count, static_cast<int>(targets->size()));
    for (int done = 0; done < count && !targets->empty(); ++done) {
        const int index = PickIndex(targets);
        // Held by its own reference, because the pauses may change what the index points at.
        const Target target = (*targets)[index];
        // The cast's other effects shorten the list while this one pauses.
        for (float hit = 0; hit < hits && target && index < std::ssize(*targets); ++hit) {
            Hit(*target, kind, damage);
            co_await Seconds(damageDelay);
        }
        // Other effects may have left the list too short: index 2 in a list cut from three members
        // to two has nothing to erase.
        if (index < std::ssize(*targets)) targets->erase(targets->begin() + index);
    }
}

template <class Entry>
Routine AbnormalManager::HandOutRoutine(TargetList targets, Entry entry, int count, float delay) {
    if (count == 0) {
        const std::vector<Target> everyone = *targets;
        for (const Target& target : everyone) {
            // One lost target ends the whole hand-out, whereas DamageRoutine goes on to the next
            // target.
            if (!target) co_return;
            Give(*target, entry);
            co_await Seconds(delay);
        }
    }
    for (int done = 0; done < count && !targets->empty(); ++done) {
        const auto pick = targets->begin() + PickIndex(targets);
        if (!*pick) co_return;
        Give(**pick, entry);
        // Erased before the pause, while the iterator is still valid; this also keeps the target
        // from being picked twice.
        targets->erase(pick);
        co_await Seconds(delay);
    }
}
