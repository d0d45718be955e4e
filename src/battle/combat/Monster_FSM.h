#pragma once

#include <memory>
#include <vector>

#include "battle/combat/MonsterStates.h"
#include "battle/combat/StatusEntries.h"
#include "core/FSM_Machine.h"
#include "engine/scene/Component.h"

class IngameManager;
struct Monster_InvenData;
struct TData_Monster;

/// How long a team member in `slot` waits before its first attack: each slot a little later than the one before, so
/// that the team's hits don't all fall together, in a run as on the hatch screen.
constexpr float StartDelayOfSlot(int slot) {
    constexpr float kStartDelayPerSlot = 0.2f;
    return static_cast<float>(slot) * kStartDelayPerSlot;
}

/// Anything that fights: its stats, its statuses, how it winds up an attack and how it takes a hit.
class Monster_FSM : public engine::Component {
public:
    /// Makes the state machine, once.
    void Init();
    eMonsterState GetCurrentState();

    /// Rolls the kind of the next attack and works out its power; whoever overrides this delivers the hit.
    virtual void Attack();
    /// Takes a hit. `mHp` may end below 0.
    virtual void Damage(StrongType eStrongType, DamageType eAttackType, int damage, float criDamage, bool bCritical,
                        bool bSkill);
    virtual void Revival(int /*hp*/) {}
    virtual void ShowBuffEffect(const Buff&) {}
    virtual void ShowAbnormalEffect(const Abnormal&) {}

    void AddBuff(const Buff& buff);
    void AddAbnormal(const Abnormal& abnormal);
    /// A buff on the player's own attacks, which only the party can give.
    virtual void AddUserBuff(const Buff&) {}

    void Heal(int hp);
    void Heal(float hpPer);
    /// The health that a team revival gives back.
    void SetCurrentHp(bool bAd);

    MonsterType GetMonsterType() const { return eMonsterType; }
    int GetMaxHp() const { return mMaxHp; }
    int GetCurrentHp() const { return mHp; }
    int GetRewardId() const { return mRewardId; }

    void FixedUpdate() override;

    std::unique_ptr<FSM_Machine<Monster_FSM, eMonsterState>> FSM;
    int mRewardId = 0;  ///< The monster that beating a wild one wins.
    int mLv = 0;        ///< A wild monster counts from 0.
    int mMaxHp = 100;
    int mHp = 100;
    int mDir = 0;
    int mSkillId = 0;
    int mSkillLv = 0;
    int mRageOnHp = 0;
    int mRunWayHp = 0;
    std::vector<AbnormalItem> mAbnormalItemList;

    bool isSkillCoolAbnormal = false;
    bool isSturn = false;
    bool isFear = false;
    bool isInvincibility = false;  ///< Also refuses new buffs and statuses.
    bool isPreventDamage = false;
    bool isPreventNextDamage = false;
    bool bSpawn = false;  ///< Present and fighting.
    bool bDie = false;    ///< On the hatch screen: has no health to fight with.

    // The weights of the three kinds of attack.
    int mTouchPer = 0;
    int mSwipePer = 0;
    int mShakePer = 0;
    int mSkillChance = 0;  ///< Percent.
    int mTouchPower = 0;
    int mSwipePower = 0;
    int mShakePower = 0;
    int mTouchDefence = 0;
    int mSwipeDefence = 0;
    int mShakeDefence = 0;
    float mCriChance = 0;
    float mCriDamage = 0;
    float mAttackSpeed = 0;  ///< Attacks a second.
    float mBaseDodgeRate = 0;
    int mBaseReduceDamage = 0;
    float mBaseReduceDamageRate = 0;
    float mBaseAbsorbRate = 0;
    double attackDelay = 0;
    float skillDamagePercent = 0;
    MonsterType eMonsterType = MonsterType::None;

    // The attack under way.
    int mDamage = 0;
    float mCriticalPer = 0;
    float mCriticalDamage = 0;
    float mAbsorb = 0;
    DamageType eAttackType = DamageType::Touch;

    int damageValue = 0;  ///< What the last hit took.
    std::vector<Buff> mBuffList;
    std::vector<Abnormal> mAbnormalList;
    engine::Ref<IngameManager> mIngameManager;  ///< Empty on the hatch screen.

protected:
    void ChangeState(eMonsterState state);

    /// Takes what every monster of a kind shares: type, facing, dodge, reductions, absorb and attack weights.
    void LoadKindStats(const TData_Monster& row);
    /// Takes every stat of one of the player's monsters, with its skill and its attack delay.
    void LoadRecordStats(const Monster_InvenData& record);

    /// Counts `timer` up to the attack delay, then resets it and enters `Attack`.
    void RunAttackTimer(float& timer);
    /// Leaves `Hit`, or makes the attack that is due; either way the combatant is idle afterwards.
    void ActOnState();
    /// Whether the attack under way is critical.
    bool RollCritical();

    /// Runs every entry's time down by one frame; gives the sum of the attack-speed buffs.
    float AgeStatuses();
    /// Drops the entries whose time is up, and ends what they did.
    void ExpireStatuses();
    /// Drops every entry and flag, without a look at what is on show.
    void ClearStatuses();
    virtual void OnHealed() {}
    /// Ends what a status did, now that it has run out.
    virtual void Expire(const Abnormal& abnormal);
    /// Switches the picture of a lasting status.
    virtual void ShowLastingEffect(AbnormalType /*type*/, bool /*bShow*/) {}

private:
    bool* FlagOf(AbnormalType type);
    void Cure(float chance);
    void HideRefusedEffects();

    using State = FSM_State<Monster_FSM, eMonsterState>;
    State* MonsterIdle = nullptr;
    State* MonsterAttack = nullptr;
    State* MonsterHit = nullptr;
    State* MonsterDie = nullptr;
    State* MonsterRage = nullptr;
};
