#pragma once

#include "battle/combat/Monster_FSM.h"

class TeamBox;

/// A team member in a run. Its health and its death go straight into the player's record of it.
class AllyMonster : public Monster_FSM {
public:
    /// Takes the record's stats at the first call only, so that wounds last for the run.
    void CreateUIObj(int invenId);
    void StatInit(int invenId);
    void Spawn(int num, int invenId, bool bRevival);
    void DeSpawn() { bSpawn = false; }
    /// Has the member wait its slot's turn before the next battle's first attack.
    void RestartStartDelay() { fStartDelay = StartDelayOfSlot(n); }

    void Attack() override;
    /// Fires the member's skill and restarts the party's cooldown.
    void Skill();
    void Damage(StrongType eStrongType, DamageType eAttackType, int damage, float criDamage, bool bCritical,
                bool bSkill) override;
    void Die();
    void Revival(int hp) override;
    /// Writes the current health into the record.
    void UpdateHp();

    void AddUserBuff(const Buff& buff) override;
    void ShowBuffEffect(const Buff& buff) override;
    void ShowAbnormalEffect(const Abnormal& abnormal) override;
    void ClearAllBuff() { ClearStatuses(); }
    void DisableEffecAll();

    void Update() override;

    int n = 0;  ///< The team slot.
    int mInvenId = 0;
    float fTime = 0;
    float fStartDelay = 0;
    float fTempValue = 0;  ///< This frame's attack-speed buffs.
    bool bPause = false;

private:
    void OnHealed() override;
    void Expire(const Abnormal& abnormal) override;
    void ShowLastingEffect(AbnormalType type, bool bShow) override;

    void Fight();
    void LengthenSkillCooldown();
    void AwaitRevival();
    engine::Routine SkillRoutine();
    Monster_InvenData& Record() const;
    TeamBox& Box() const;

    bool mHasStats = false;
};
