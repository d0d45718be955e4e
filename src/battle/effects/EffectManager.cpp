/*
 * Creates the pooled and single effects on waking, then shows them on request. Damage numbers and
 * touch bursts are taken from their pools and come back through `ReturnPool` when their own
 * routines end, while the single effects are restarted or switched on and off. A pool with nothing
 * idle gives up its oldest effect, so a request is met at once, even at the cost of one still
 * showing.
 */
#include "battle/effects/EffectManager.h"

#include "battle/effects/DamageEffect.h"
#include "core/GUtil.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr Vec2 kPlayerEffectScale{640, 640};
constexpr int kNumberSpread = 90;
constexpr float kNumberHeight = 50;

// Both branches set the same point, but the first reads it in screen space and the second relative
// to the effect's parent.
void Place(GameObject& effect, Vec2 point, bool onScreen) {
    if (onScreen) return effect.SetWorldPosition(point);
    effect.position = point;
}

}  // namespace

void EffectManager::Awake() {
    FillPools();
    BindEffects();
}

void EffectManager::FillPools() {
    // The numbers are created under this object, so it has to be bound before the pool is filled.
    Bind(damageEffectPool, "DamageEffectPool");
    damageEffectPoolList.Fill(
        GUtil::NewPrefabGameObj<DamageEffect>("Prefabs/DamageEffect", damageEffectPool, kDamageNumbers));
    touchEffectPoolList.Fill(GUtil::NewPrefabGameObj("Effect/Prefab/Player_Attack_Touch", &object(), kTouchBursts));
    mSlideEffect = GUtil::NewPrefabGameObj("Effect/Prefab/Player_Attack_Slide", &object());
    mShakeEffect = GUtil::NewPrefabGameObj("Effect/Prefab/Player_Attack_Shake", &object());
    mSlideEffect->scale = kPlayerEffectScale;
    mShakeEffect->scale = kPlayerEffectScale;
    damageEffectPool->SetAsLastSibling();  // No burst may cover a number.
}

void EffectManager::BindEffects() {
    Bind(mPartyTouchEffect, "Party_Attack_000");
    Bind(mPartySlideEffect, "Party_Attack_001");
    Bind(mPartyShakeEffect, "Party_Attack_002");
    Bind(mPartySkillTouchEffect, "Party_Skill_000");
    Bind(mPartySkillSlideEffect, "Party_Skill_001");
    Bind(mPartySkillShakeEffect, "Party_Skill_002");

    Bind(mBuffEffect, "Monster_BuffBig");
    Bind(mDebuffEffect, "Monster_DebuffBig");
    Bind(mStunEffect, "Monster_SkillSturnBig");
    Bind(mFearEffect, "Monster_SkillFearBig");
    Bind(mShieldEffect, "Monster_SkillShieldBig");
    Bind(mShieldInvincibleEffect, "Monster_SkillShieldinvincibleBig");
    Bind(mRunAwayEffect, "Monster_Runaway");
    Bind(mMonsterGetEffect, "Monster_Die");

    Bind(mItemBombEffect, "Item_Bomb");
    Bind(mItemCanonEffect, "Item_Cannon");
    Bind(mItemLaserEffect, "Item_Laser");
    Bind(mItemShotEffect, "Item_Shot");
    Bind(mItemStoneEffect, "Item_Stone");
    Bind(mItemWhipEffect, "Item_Whip");
}

void EffectManager::ShowTouchEffect(Vec2 touchPos, bool bWorld) {
    GameObject& burst = touchEffectPoolList.Take();
    burst.scale = kPlayerEffectScale;
    Place(burst, touchPos, bWorld);
    burst.Restart();
    SoundManager::instance().PlaySFX("ManualTouch", 0, false);
}

void EffectManager::ShowSlideEffect(Vec2 mousePos, bool bShow, bool bWorld) {
    // The effect is moved before it is switched on, so it does not appear at the place where it
    // was last used.
    Place(*mSlideEffect, mousePos, bWorld);
    mSlideEffect->SetActive(bShow);
}

void EffectManager::ShowUseItemEffect(int itemId) {
    struct Tool {
        int itemId;
        Ref<GameObject> EffectManager::*effect;
        const char* sound;
    };
    // One lookup gives both the effect, as a pointer to a member, and its sound: item 405 finds
    // `mItemBombEffect` and "ItemShake1".
    static constexpr Tool kTools[] = {
        {403, &EffectManager::mItemStoneEffect, "ItemTouch1"}, {404, &EffectManager::mItemWhipEffect, "Item_Slide"},
        {405, &EffectManager::mItemBombEffect, "ItemShake1"},  {406, &EffectManager::mItemShotEffect, "ItemTouch2"},
        {407, &EffectManager::mItemLaserEffect, "ItemSlide2"}, {408, &EffectManager::mItemCanonEffect, "ItemShake2"},
    };
    const auto tool = std::ranges::find(kTools, itemId, &Tool::itemId);
    if (tool == std::end(kTools)) return;
    (this->*tool->effect)->Restart();
    SoundManager::instance().PlaySFX(tool->sound);
}

void EffectManager::DisableEffectAll() {
    ShowStunEffect(false);
    ShowFearEffect(false);
    ShowShieldEffect(false);
    ShowShieldInvincible(false);
}

DamageEffect& EffectManager::GetDamage() {
    // `Take` has already marked the number as out. It is cleaned with `PutAway` alone, because
    // `ReturnPool` would mark it idle again and the next `Take` could hand it out while this
    // caller is showing it.
    DamageEffect& number = damageEffectPoolList.Take();
    PutAway(number);  // It is still rising if the pool has run dry.
    return number;
}

void EffectManager::ShowDamage(int damage, DamageValueType eDamageValueType) {
    // A random shift of up to 90 to either side keeps numbers shown close together from stacking
    // exactly.
    const auto x = static_cast<float>(world().cosmeticRandom().Range(-kNumberSpread, kNumberSpread));
    DamageEffect& number = GetDamage();
    // The newest number is drawn over the older ones.
    number.object().SetAsLastSibling();
    number.ShowEffect(damage, {x, kNumberHeight}, false, eDamageValueType);
}

void EffectManager::ReturnPool(DamageEffect& number) {
    // The pool ignores a number that is not out, so a second return does not raise the idle count.
    damageEffectPoolList.Return(number);
    PutAway(number);
}

void EffectManager::PutAway(DamageEffect& number) {
    GameObject& shown = number.object();
    // Disabling clears the number's `bAni`; without that, the next `ShowEffect` would start no
    // routine and the number would neither rise nor return.
    shown.SetActive(false);
    // A caller of `GetDamage` may have moved the number under another parent, so it is brought
    // home before its position is zeroed.
    if (shown.parent() != damageEffectPool) shown.SetParent(damageEffectPool);
    shown.position = {};
}

void EffectManager::ReturnPool(GameObject& touchBurst) {
    touchEffectPoolList.Return(touchBurst);
    // Disabling also clears the burst's `bAni`, so that enabling it again starts a new timer.
    touchBurst.SetActive(false);
    touchBurst.position = {};
}
