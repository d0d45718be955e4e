/*
 * Runs a wild monster from spawn to capture or flight. Spawn builds the body on first use, then
 * loads stats and health thresholds from the monster's table row. Update then counts the attack
 * timer, ages statuses, sends a due attack to the IngameManager and checks whether low health
 * starts a rage or a runaway. Hits come in separately through Damage, which leads to Die when
 * health is gone. The long sequences are routines; bSpawn and the current state keep Update and
 * Damage out while they play.
 */
#include "battle/combat/Monster.h"

#include "battle/MonsterFigure.h"
#include "battle/combat/BattleCalculator.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "core/SoundManager.h"
#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CameraShake.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/GameServiceMgr.h"

using engine::Routine;
using engine::Seconds;
using engine::Vec2;
using enum AbnormalType;

namespace {

constexpr Vec2 kSkeletonPlace{0, -300};
constexpr Vec2 kPictureSize{512, 512};
// A still picture that faces right rocks about a point left of its middle; one that faces left is the mirror image.
constexpr Vec2 kPicturePivotPlace{-78, -280};
constexpr Vec2 kPictureOffset{78, 178};
constexpr Vec2 kRunawayGoal{800, -180};
constexpr float kRunawaySeconds = 0.3f;
/// The pause between the steps of a capture, a rage or a runaway.
constexpr float kBeat = 1;

int ShareOf(int whole, ConfigRow share) {
    return static_cast<int>(DesignerConfig::Value(share) * static_cast<float>(whole));
}

Vec2 Facing(Vec2 point, int direction) { return {point.x * static_cast<float>(direction), point.y}; }

}  // namespace

void Monster::CreateUIObj() {
    if (mMonsterImg) return;
    Init();
    Bind(mAni, ".");
    Bind(mMonsterImg, "Body/Picture");
    Bind(mMonsterSkeleton, "Body/Figure");
    Bind(mMoodAni, "Body");
}

void Monster::Spawn(int id, int level, int skillLv, float attackSpeed, int rewardId) {
    CreateUIObj();
    // The same object serves monster after monster, so the last one's entries and flags must go
    // first. ClearStatuses leaves pictures on show, hence the call after it.
    ClearStatuses();
    EffectManager::instance().DisableEffectAll();
    mRewardId = rewardId;
    // A monster gets one rage roll and one runaway roll; left set, these marks would deny the
    // newcomer both.
    bRageCheck = bRunCheck = false;
    ShowBody(Tables().mMonsterTable.Require(id));
    StatInit(id, level, skillLv, attackSpeed);

    SetActive(true);
    IngameUIWnd::instance().ShowHpUIPopup(true);
    IngameUIWnd::instance().SetHpUIName(id);
    ChangeState(eMonsterState::Idle);
    bSpawn = true;
    UpdateGauges();
}

void Monster::ShowBody(const TData_Monster& row) {
    if (row.HasAnimation != 0 && row.HasAnimation != 1) return;
    bHasAniMation = row.HasAnimation == 1;
    mAni->SetEnabled(!bHasAniMation);
    mMonsterSkeleton->SetActive(bHasAniMation);
    mMonsterImg->SetActive(!bHasAniMation);
    if (!bHasAniMation) return ShowStillPicture(row);

    ShowMonsterFigure(*mMonsterSkeleton, row.ItemID);
    mMonsterSkeleton->object().scale = Vec2{1, 1} * engine::Skeleton::kPixelsPerUnit;
    mMonsterSkeleton->object().position = {};
    object().position = kSkeletonPlace;
}

void Monster::ShowStillPicture(const TData_Monster& row) {
    mMonsterImg->SetSprite(ConstUtil::GetMonsterSprite(row.ItemID));
    mMonsterImg->SetSize(kPictureSize);
    if (row.Direction != 1 && row.Direction != -1) return;
    mAni->SetClips(row.Direction == 1 ? "Animation/Monster_R" : "Animation/Monster_L");
    // The x parts cancel, -78 + 78 facing right and 78 - 78 facing left, so the picture stays
    // centred while the pivot changes sides.
    object().position = Facing(kPicturePivotPlace, row.Direction);
    mMonsterImg->object().position = Facing(kPictureOffset, row.Direction);
}

void Monster::StatInit(int monsterId, int monsterLv, int skillLv, float attackSpeed) {
    const TData_Monster& row = Tables().mMonsterTable.Require(monsterId);
    LoadKindStats(row);
    mId = monsterId;
    mLv = monsterLv - 1;
    const LevelStats stats = StatsAtLevel(row, monsterLv);
    mMaxHp = mHp = stats.hp;
    // Both thresholds are fixed in points here, so later healing or damage doesn't move them. With
    // 200 health and a fraction of 0.25, rage becomes possible at 50 or below.
    mRageOnHp = ShareOf(mMaxHp, ConfigRow::RageHpFraction);
    mRunWayHp = ShareOf(mMaxHp, ConfigRow::RunawayHpFraction);
    bRage = false;

    mSkillId = row.SkillID;
    mSkillLv = skillLv;
    mSkillChance = row.SkillChance;
    skillDamagePercent = row.WildMonSkillDmgPercent;
    mAbnormalItemList = LoadSkillEffects(mSkillId, mSkillLv);
    for (AbnormalItem& effect : mAbnormalItemList) {
        // Only Damage rows are scaled, and only in this monster's own copy. The list is loaded
        // anew for each monster, so the factor doesn't pile up: a value of 2 at 0.5 becomes 1.
        if (effect.eAbnormalCategory == AbnormalCategory::Damage) effect.parameter2 *= skillDamagePercent;
    }

    mTouchPower = stats.touchPower;
    mSwipePower = stats.swipePower;
    mShakePower = stats.shakePower;
    mTouchDefence = stats.touchDefence;
    mSwipeDefence = stats.swipeDefence;
    mShakeDefence = stats.shakeDefence;
    mCriChance = stats.criChance;
    mCriDamage = stats.criDamage;
    mAttackSpeed = attackSpeed;
    attackDelay = BattleCalculator::GetAttackDelay(mAttackSpeed);
}

void Monster::DeSpawn() {
    CreateUIObj();
    ChangeState(eMonsterState::Idle);
    bSpawn = false;
    mMonsterImg->SetActive(false);
    IngameUIWnd::instance().ShowHpUIPopup(false);
    SetActive(false);
}

// Death and flight clear bSpawn at once, well before the state turns to Die, while a rage keeps
// bSpawn set and shows only in the state. So both have to be asked.
bool Monster::IsFighting() {
    const eMonsterState state = GetCurrentState();
    return bSpawn && state != eMonsterState::Die && state != eMonsterState::Rage;
}

void Monster::Update() {
    if (bPause) return;
    if (GetCurrentState() == eMonsterState::Rage) return IngameUIWnd::instance().UpdateHpGauge(mHp, mMaxHp);
    if (!bSpawn || mIngameManager->GetCurrentState() != eBattleState::Battle) return;

    FSM->Update();
    // An attack that falls due in this very frame must not break the rage off, or come from a monster that has left.
    if (TryRage() || TryRun()) return UpdateGauges();
    if (!isSturn) RunAttackTimer(fTime);
    tempValue = AgeStatuses();
    // The delay is worked out afresh from the unbuffed speed each frame, so a buff stops counting
    // once its entry is gone and nothing has to be undone.
    attackDelay = BattleCalculator::GetAttackDelay(mAttackSpeed + tempValue);
    UpdateGauges();
    // This comes before ExpireStatuses, so entries that run out in this frame are still in place
    // for the attack it makes.
    ActOnState();
    ExpireStatuses();
}

void Monster::UpdateGauges() {
    IngameUIWnd::instance().UpdateAttackGauge(fTime, static_cast<float>(attackDelay));
    IngameUIWnd::instance().UpdateHpGauge(mHp, mMaxHp);
}

bool Monster::TryRage() {
    // The mark is set only when health is at or under the threshold, so the roll happens once, on
    // the first frame there. With a threshold of 50, 51 leaves the roll unspent and 50 uses it up,
    // win or lose.
    if (mHp > mRageOnHp || std::exchange(bRageCheck, true)) return false;
    if (world().random().Range(0.0f, 1.0f) > Tables().mMonsterTable.Require(mId).RageOnChance) return false;
    bRage = true;
    Rage();
    return true;
}

bool Monster::TryRun() {
    // A monster that has raged doesn't flee, as bRage holds until the next StatInit. Update tries
    // the rage first when one hit crosses both thresholds.
    if (mHp > mRunWayHp || bRage || std::exchange(bRunCheck, true)) return false;
    if (world().random().Range(0.0f, 1.0f) > Tables().mMonsterTable.Require(mId).RunawayChance) return false;
    Run();
    return true;
}

void Monster::Attack() {
    // The base step comes first because it picks eAttackType and fills mDamage, mCriticalPer and
    // mCriticalDamage, which the rest of this method relies on.
    Monster_FSM::Attack();
    mMoodAni->Play("Strike");
    if (world().random().Range(0, 100) <= mSkillChance && !isSkillCoolAbnormal) {
        SoundManager::instance().PlaySFX("UseSkill_Enemy", 0, true);
        return mIngameManager->MonsterUseSkill(mSkillId, mSkillLv, mAbnormalItemList, isFear);
    }
    const bool critical = RollCritical();
    mIngameManager->AllyMonsterDamage(eMonsterType, eAttackType, mDamage, critical ? mCriticalDamage : 0, critical,
                                      isFear);
}

void Monster::Damage(StrongType eStrongType, DamageType kind, int damage, float criDamage, bool bCritical,
                     bool bSkill) {
    // Without this check, a late hit on a beaten monster could start Die again and give its reward
    // twice.
    if (!IsFighting() || mIngameManager->IsPartyDown()) return;
    SoundManager::instance().PlaySFX("BasicAttack", 0, false);
    Monster_FSM::Damage(eStrongType, kind, damage, criDamage, bCritical, false);
    Flinch();
    EffectManager::instance().ShowShieldEffect(false);
    const DamageValueType plainStyle = bCritical ? DamageValueType::Critical : DamageValueType::Normal;
    EffectManager::instance().ShowDamage(damageValue, bSkill ? DamageValueType::Skill : plainStyle);
    if (mHp > 0) return;

    // The base may leave health below 0: 5 health and a hit of 12 give -7. Die counts a kill only
    // at exactly 0, and Update stops refreshing the gauges once bSpawn is off, so both lines
    // belong before Die.
    mHp = 0;
    UpdateGauges();
    SoundManager::instance().PlaySFX("Dead_Enemy", 0, true);
    Die();
}

void Monster::Flinch() {
    if (!bHasAniMation) return mAni->Play("Monster_Hit");
    mMonsterSkeleton->SetAnimation(1, "Idle", true);
    mMonsterSkeleton->SetAnimation(0, "Hit", false);
}

void Monster::Die() {
    bSpawn = false;
    if (mHp == 0) ++User::instance().mAchieveData.monsterKillCountData[eMonsterType];
    if (auto* games = GameServiceMgr::Instance())
        games->Achievement(GameServiceIds::achievement_4, GameServiceIds::kComplete);
    StartRoutine(DieRoutine());
}

void Monster::Rage() { StartRoutine(RageRoutine()); }

void Monster::Run() { StartRoutine(RunRoutine()); }

Routine Monster::DieRoutine() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    hud.ShowHpUIPopup(false);
    hud.ShowGetMonsterText(true);
    EffectManager::instance().ShowGetMonsterEffect();
    mMoodAni->Play("Caught");
    // The reward and the count are booked before the first pause, so they don't hang on the
    // routine reaching its end.
    User::instance().AddMonster(mRewardId);
    ++GameManager::instance().mGetMonsterCount;
    co_await Seconds(kBeat);
    mMonsterImg->SetActive(false);
    co_await Seconds(kBeat);
    hud.ShowGetMonsterText(false);
    hud.RefreshItemUI();
    mMonsterSkeleton->SetActive(false);
    Leave();
}

Routine Monster::RageRoutine() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    // This state makes IsFighting false and cuts Update short, so the monster neither takes hits
    // nor strikes for the three beats until Idle returns.
    ChangeState(eMonsterState::Rage);
    hud.ShowRageMonsterText_1(true);
    mMoodAni->Play("Rage");
    co_await Seconds(kBeat);
    if (auto* camera = world().FindComponent<engine::CameraShake>()) camera->Shake();
    // ShareOf gives an int, which selects the Heal that takes points; a float would be read as a
    // share of mMaxHp.
    Heal(ShareOf(mMaxHp, ConfigRow::RageHealFraction));
    // The base speed itself changes, so the gain lasts until the next StatInit: 0.5 with a
    // fraction of 0.2 becomes 0.6.
    mAttackSpeed += mAttackSpeed * DesignerConfig::Value(ConfigRow::RageSpeedFraction);
    attackDelay = BattleCalculator::GetAttackDelay(mAttackSpeed);
    hud.ShowHpFireEffect(true);
    co_await Seconds(kBeat);
    hud.ShowRageMonsterText_2(true);
    co_await Seconds(kBeat);
    hud.ShowRageMonsterText_1(false);
    hud.ShowRageMonsterText_2(false);
    hud.ShowHpFireEffect(false);
    ChangeState(eMonsterState::Idle);
}

Routine Monster::RunRoutine() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    bSpawn = false;
    hud.ShowHpUIPopup(false);
    mMonsterImg->SetActive(false);
    hud.ShowRunMonsterText_1(true);
    mMoodAni->Play("Flee");
    co_await Seconds(kBeat);
    engine::tween::Move(*this, object(), Facing(kRunawayGoal, mDir), kRunawaySeconds).SetSnapping();
    EffectManager::instance().ShowRunMonsterEffect();
    SoundManager::instance().PlaySFX("Runaway_Monster", 0, true);
    co_await Seconds(kBeat);
    hud.ShowRunMonsterText_2(true);
    co_await Seconds(kBeat);
    Leave();
}

// Shared end of capture and flight. It clears the texts of both rage and runaway, and only now
// does the state become Die.
void Monster::Leave() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    hud.ShowRageMonsterText_1(false);
    hud.ShowRageMonsterText_2(false);
    hud.ShowRunMonsterText_1(false);
    hud.ShowRunMonsterText_2(false);
    ChangeState(eMonsterState::Die);
    SetActive(false);
}

void Monster::ShowBuffEffect(const Buff& buff) {
    if (buff.eAbnormalCategory == AbnormalCategory::DeBuff) EffectManager::instance().ShowDebuffEffect();
}

void Monster::ShowAbnormalEffect(const Abnormal& abnormal) {
    const AbnormalType type = abnormal.eAbnormalType;
    if (type == AbnormalType_Invincibility || type == AbnormalType_Stun || type == AbnormalType_Fear) {
        ShowLastingEffect(type, true);
    }
}

void Monster::ShowLastingEffect(AbnormalType type, bool bShow) {
    EffectManager& effects = EffectManager::instance();
    if (type == AbnormalType_Invincibility) effects.ShowShieldInvincible(bShow);
    if (type == AbnormalType_Stun) effects.ShowStunEffect(bShow);
    if (type == AbnormalType_Fear) effects.ShowFearEffect(bShow);
    if (type == AbnormalType_PreventDamage || type == AbnormalType_PreventNextDamage) effects.ShowShieldEffect(bShow);
}
