/*
 * Draws one team card and turns a tap on it into the member's skill. TeamSetting fills the card
 * from the inventory or empties it, and both paths go through SetStanding, which keeps bActice,
 * the box height and the gauges in step. Per-frame calls ease the HP and skill gauges, HitBox and
 * AttackBox play short reactions, and OnClickTeamBox reads bActice and the ally bound by
 * TeamMonsterSetting. CreateUIObj has to run before the other drawing calls; TeamSetting runs it
 * itself.
 */
#include "battle/hud/TeamBox.h"

#include "battle/combat/AllyMonster.h"
#include "battle/effects/DamageEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/Gauge.h"
#include "battle/widgets/EvolutionStar.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using namespace engine;

namespace {

constexpr float kFullHeight = 168;
constexpr float kShortHeight = 142;  // Without the HP gauge.
constexpr Color kEmptyTint = Color::Bytes(110, 110, 110);
constexpr float kHitFlashSeconds = 0.1f;

constexpr float kHopDelay = 0.1f;
constexpr float kHopHeight = 10;
constexpr float kHopUpSeconds = 0.05f;
constexpr float kHopDownSeconds = 0.1f;

constexpr float kHurtBelow = 0.5f;
constexpr float kCriticalBelow = 0.2f;

// The limits are strict: 40 of 200 HP is 0.2 and still orange, and 100 of 200 is 0.5 and still
// green.
const char* HpBarSprite(float fill) {
    if (fill < kCriticalBelow) return "gauge_red";
    return fill < kHurtBelow ? "gauge_orange" : "gauge_green";
}

}  // namespace

void TeamBox::Declare(Handlers<TeamBox>& handlers) { handlers.Add("OnClickTeamBox", &TeamBox::OnClickTeamBox); }

void TeamBox::CreateUIObj() {
    if (mGo) return;
    mGo = &object();
    Bind(mIconImg, "monsterIcon");
    Bind(mLevelLabel, "Level_Label");
    Bind(mHpGauge, "HpGauge");
    Bind(mHpBar, "HpGauge/Gauge_Bar");
    Bind(mStar, "Star");
    Bind(mTranscendenceLabel, "TranscendenceLabel");
    Bind(mBack, "back");
    Bind(mBoxBack, "boxBack");
    Bind(mStateBox, "stateBox");
    Bind(mBlindBox, "blindBox");
    Bind(mSkillCool, "skillCool");
    Bind(mSkillFrame, "SkillFrame");
    Bind(mDamageEffecParent, "DamageEffect");

    Bind(mBuffEffect, "Effect/Monster_BurffSmall");
    Bind(mDeBuffEffect, "Effect/Monster_DeBurffSmall");
    Bind(mSkillFearEffect, "Effect/Monster_SkillFearSmall");
    Bind(mSkillInvincibleEffect, "Effect/Monster_SkillShieldinvincibleSmall");
    Bind(mSkillRevivalEffect, "Effect/Monster_SkillRevivalSmall");
    Bind(mSkillShieldEffect, "Effect/Monster_SkillShieldSmall");
    Bind(mSkillStunEffect, "Effect/Monster_SkillSturnSmall");
    Bind(mSkillHealEffect, "Effect/MonsterSkill_HealSmall");
    Bind(mTouchEffect, "Effect/Party_Damage_000");
    Bind(mSlideEffect, "Effect/Party_Damage_001");
    Bind(mShakeEffect, "Effect/Party_Damage_002");
}

void TeamBox::TeamSetting(int invenId) {
    CreateUIObj();
    if (invenId == kEmptySlot) return ShowEmpty();

    const Monster_InvenData& member = User::instance().mMonsterInvenList.at(invenId);
    mMonsterId = member.Id;
    mLv = member.Lv;
    mEvolutionPhase = ConstUtil::GetEvolutionPhase(member.Id);
    mSkillId = member.SkillId;
    mSkillLv = member.SkillLv;

    mIconImg->SetSprite(ConstUtil::GetMonsterIconSprite(mMonsterId));
    mIconImg->SetActive(true);
    mLevelLabel->SetText(LevelText(mLv));
    mLevelLabel->SetActive(true);
    ShowEvolutionStar(*mStar, mEvolutionPhase);
    ShowTranscendence(*mTranscendenceLabel, member.TranscendenceLv);
    mBack->color = kWhite;
    // Settles bActice, height and gauges from the stored death flag, so a member that fell earlier
    // comes up covered.
    ShowBlindBox(member.Die);
}

void TeamBox::ShowEmpty() {
    SetStanding(false);
    // The hatch screen's cards outlive a change of team, so a fallen member's cover must go too.
    mBlindBox->SetActive(false);
    mIconImg->SetActive(false);
    mLevelLabel->SetActive(false);
    mStar->SetActive(false);
    mTranscendenceLabel->SetActive(false);
    mBack->color = kEmptyTint;
}

void TeamBox::ShowBlindBox(bool bShow) {
    mBlindBox->SetActive(bShow);
    SetStanding(!bShow);
}

void TeamBox::SetStanding(bool standing) {
    bActice = standing;
    mBoxBack->SetHeight(standing ? kFullHeight : kShortHeight);
    mHpGauge->SetActive(standing);
    mSkillCool->SetActive(standing);
    mSkillFrame->SetActive(false);
}

void TeamBox::TeamMonsterSetting(AllyMonster& monster) { mMonster = &monster; }

void TeamBox::TeamMonsterSetting(Component& hatchMonster) { mHatchMonster = &hatchMonster; }

void TeamBox::SetHpBar(float hp, float MaxHp) { SetHpFill(GaugeShare(hp, MaxHp)); }

// Starts from the fill now shown: at 1 with a true share of 0, successive calls give 0.9, 0.81 and
// so on.
void TeamBox::UpdateHpBar(float hp, float MaxHp) { SetHpFill(EaseGauge(mHpBar->fillAmount, GaugeShare(hp, MaxHp))); }

void TeamBox::SetHpFill(float fill) {
    mHpBar->fillAmount = fill;
    // The colour follows the eased fill, so it can lag behind the real HP; the sprite is set only
    // when its name changes.
    if (const char* sprite = HpBarSprite(fill); mHpBar->spriteName() != sprite) mHpBar->SetSprite(sprite);
}

void TeamBox::UpdateSkillColl(float currentCool, float cool) {
    mSkillCool->fillAmount = EaseGauge(mSkillCool->fillAmount, GaugeShare(currentCool, cool));
    mSkillCool->SetActive(bActice);
    // The frame tests the cooldown itself and not the eased fill, so it lights at 0 even while the
    // overlay is still shrinking.
    mSkillFrame->SetActive(bActice && currentCool <= 0);
}

void TeamBox::HitBox(int damage, DamageType eDamageType) {
    DamageEffect& number = EffectManager::instance().GetDamage();
    number.object().SetParent(mDamageEffecParent);
    number.ShowEffect(damage, {}, true, DamageValueType::Normal);

    // Clearing all three first leaves at most one effect on, and a type without an effect of its
    // own leaves none.
    mTouchEffect->SetActive(false);
    mSlideEffect->SetActive(false);
    mShakeEffect->SetActive(false);
    if (eDamageType == DamageType::Touch) mTouchEffect->SetActive(true);
    if (eDamageType == DamageType::Slide) mSlideEffect->SetActive(true);
    if (eDamageType == DamageType::Shake) mShakeEffect->SetActive(true);

    // Ends a flash still waiting from the hit before; otherwise its end would switch the new flash
    // off early.
    StopAllRoutines();
    StartRoutine(HitFlashRoutine());
}

Routine TeamBox::HitFlashRoutine() {
    mStateBox->SetActive(true);
    co_await Seconds(kHitFlashSeconds);
    mStateBox->SetActive(false);
}

void TeamBox::AttackBox() {
    // Rises to 10 and, once that is done, drops back to 0, so the card's rest position is y 0.
    const Tween up = tween::MoveY(*this, object(), kHopHeight, kHopUpSeconds).SetDelay(kHopDelay).SetSnapping();
    tween::MoveY(*this, object(), 0, kHopDownSeconds).After(up);
}

void TeamBox::OnClickTeamBox() {
    // Needs a standing member, a bound ally and no cooldown left; a card bound to a hatch ally
    // alone has no mMonster and ignores the tap.
    if (bActice && mMonster && User::instance().currentSkillCoolTime <= 0) mMonster->Skill();
}
