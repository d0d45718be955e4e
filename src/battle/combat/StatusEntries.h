#pragma once

#include <algorithm>
#include <vector>

#include "data/GameEnums.h"

class Monster_FSM;

/// One effect of a skill.
struct AbnormalItem {
    AbnormalCategory eAbnormalCategory = AbnormalCategory::None;
    AbnormalType eAbnormalType = AbnormalType::AbnormalType_None;
    float parameter1 = 0;  ///< How many targets; 0 is all of them.
    float parameter2 = 0;  ///< The value.
    float parameter3 = 0;  ///< Seconds, or the number of hits.
};

/// The effects of a skill at one level, in table order. A missing row throws a `TableError` that names it.
std::vector<AbnormalItem> LoadSkillEffects(int skillId, int skillLv);

/// What a skill or tool has left on a combatant, for a while.
struct StatusEntry {
    void UpdateDuration(float fDelta) { duration -= fDelta; }
    bool HasRunOut() const { return duration <= 0; }

    int skillId = 0;
    int skillLv = 0;
    Monster_FSM* monster = nullptr;  ///< The holder, whose list owns the entry.
    AbnormalType eAbnormalType = AbnormalType::AbnormalType_None;
    AbnormalCategory eAbnormalCategory = AbnormalCategory::None;
    float duration = 0;
    float value = 0;
};

/// An entry whose value raises or lowers a stat.
struct Buff : StatusEntry {};

/// An entry that raises a flag, such as stun, or acts when it runs out.
struct Abnormal : StatusEntry {};

/// The entry that the same effect of the same skill has left in `list`, or null.
template <class Entry>
Entry* FindSameEffect(std::vector<Entry>& list, const StatusEntry& entry) {
    const auto found = std::ranges::find_if(list, [&](const Entry& held) {
        return held.skillId == entry.skillId && held.eAbnormalType == entry.eAbnormalType;
    });
    return found == list.end() ? nullptr : &*found;
}

/// Gives `held` the time and value of a recast.
inline void Renew(StatusEntry& held, const StatusEntry& recast) {
    held.duration = recast.duration;
    held.value = recast.value;
}
