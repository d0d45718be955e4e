// The player's part in a battle or an egg step: touches, auto attack, buffs and tools.
#include "battle/combat/AllyMonster.h"
#include "battle/combat/BattleCalculator.h"
#include "battle/combat/Monster.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/input/InputManager.h"
#include "battle/run/EggMonster.h"
#include "battle/run/IngameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using enum AbnormalType;

namespace {

// A buff of type All counts toward whichever kind is asked for: with a touch buff of 5 and an All
// buff of 3, the touch sum is 8 and the slide sum is 3. Values are cut to int one by one, so
// fractions never add up across buffs.
int SumOf(const std::vector<Buff>& buffs, AbnormalType type) {
    int sum = 0;
    for (const Buff& buff : buffs) {
        const bool counts = buff.eAbnormalType == type || buff.eAbnormalType == AbnormalType_Manual_Attack_All;
        if (counts) sum += static_cast<int>(buff.value);
    }
    return sum;
}

}  // namespace

void IngameManager::HideSlideTrail() {
    EffectManager::instance().ShowSlideEffect(world().input().pointer(), false, false);
}

// The order matters. The bonuses are summed before the strike that uses them, and the fallen are
// dropped before IsPartyDown, which looks at nothing but the living list.
void IngameManager::UpdateBattle() {
    if (bPause) return;
    SumUserBuffs();
    StrikeMonster();
    // A buff that runs out in this frame has already counted in the sums and in the strike, so it
    // is removed only now.
    std::erase_if(mUserBuffList, std::mem_fn(&Buff::HasRunOut));
    DropFallenAllies();

    // The wild monster's death is tested first, so when both sides fall in one frame the run goes
    // through the transition instead of straight to the result.
    if (mMonster->GetCurrentState() == eMonsterState::Die) {
        ClearFightEffects();
        ClearAllBuff();
        for (AllyMonster* ally : mAllyMonsterList) ally->RestartStartDelay();
        HandOver(eBattleState::Transition);
    } else if (IsPartyDown()) {
        // The player's buffs stay in their list here, so a revival that returns to this battle
        // goes on with them.
        ClearFightEffects();
        HandOver(eBattleState::Result);
    }
}

void IngameManager::ClearFightEffects() {
    for (AllyMonster* ally : mAllyMonsterList) ally->DisableEffecAll();
    EffectManager::instance().DisableEffectAll();
    HideSlideTrail();
}

// The sums are built afresh each frame, so a buff that is gone needs no subtracting.
void IngameManager::SumUserBuffs() {
    for (Buff& buff : mUserBuffList) buff.UpdateDuration(world().deltaTime());
    SetUserBonuses(SumOf(mUserBuffList, AbnormalType_Manual_Attack_Touch),
                   SumOf(mUserBuffList, AbnormalType_Manual_Attack_Slide),
                   SumOf(mUserBuffList, AbnormalType_Manual_Attack_Shake));
}

// Sets both copies together: PlayerHit reads the ones in this object, other screens the ones in
// User.
void IngameManager::SetUserBonuses(int touch, int slide, int shake) {
    User& user = User::instance();
    mBuffUserTouchPower = user.mBuffUserTouchPower = touch;
    mBuffUserSwipePower = user.mBuffUserSwipePower = slide;
    mBuffUserShakePower = user.mBuffUserShakePower = shake;
}

void IngameManager::OnDestroy() {
    // The top bar shows the bonuses, and would take those of a battle that was left home with it.
    if (User::isCreated()) SetUserBonuses(0, 0, 0);
}

// A held buff gives way only to a higher skillLv. At level 2 against 2 the new one is dropped and
// the held one runs on.
void IngameManager::AddUserBuff(const Buff& mBuff) {
    Buff* held = FindSameEffect(mUserBuffList, mBuff);
    if (!held) return mUserBuffList.push_back(mBuff);
    if (mBuff.skillLv > held->skillLv) Renew(*held, mBuff);
}

// Leaves mUserBuffList as it is, so another SumUserBuffs would bring the bonuses back.
// BeginNextStep empties that list.
void IngameManager::ClearAllBuff() {
    SetUserBonuses(0, 0, 0);
    for (AllyMonster* ally : mAllyMonsterList) ally->ClearAllBuff();
}

// Asking also advances the timer, so ask once a frame. The test comes before the time is added:
// with a delay of 0.2 and frames of 0.1, the timer reads 0, 0.1, then 0.2, and the third frame
// hits.
bool IngameManager::IsAutoHitDue() {
    const bool due = fTime >= fAutoDelayTime;
    fTime = due ? 0 : fTime + world().deltaTime();
    return due;
}

void IngameManager::StrikeMonster() {
    if (bAuto) {
        if (!IsAutoHitDue()) return;
        PlayerHit(eAutoDamageType);
        return SoundManager::instance().PlaySFX("ManualTouch", 0, false);
    }
    // The three kinds are tested separately, so one frame can land several hits.
    InputManager& input = InputManager::instance();
    if (input.IsMouseTouch()) PlayerHit(DamageType::Touch);
    if (input.IsSlide()) PlayerHit(DamageType::Slide);
    if (input.IsShake()) PlayerHit(DamageType::Shake);
}

// The player's hits have no strong type and no critical part; base power and buff bonus are added
// before the kind is weighed.
void IngameManager::PlayerHit(DamageType kind) {
    const int power =
        BattleCalculator::ByKind(kind, mUserTouchPower + mBuffUserTouchPower, mUserSwipePower + mBuffUserSwipePower,
                                 mUserShakePower + mBuffUserShakePower);
    mMonster->Damage(StrongType::None, kind, power, 0, false, false);
}

void IngameManager::UpdateEggBattle() {
    if (bPause) return;
    StrikeEggs();
    // An empty egg list also counts as finished.
    if (std::ranges::any_of(mEggMonsterList, [](const EggMonster* egg) { return egg->bSpawn; })) return;
    HandOver(eBattleState::Transition);
    HideSlideTrail();
}

void IngameManager::StrikeEggs() {
    if (bAuto) {
        if (!IsAutoHitDue()) return;
        HitAllEggs();
        return SoundManager::instance().PlaySFX("ManualShake", 0, true);
    }
    InputManager& input = InputManager::instance();
    if (input.eggIsMouseTouch()) HitTouchedEgg();
    if (input.eggIsSlide()) HitTouchedEgg();
    if (input.IsShake()) HitAllEggs();
}

// Every hit costs an egg 1, whatever the player's power. A touched object that is no egg is passed
// over.
void IngameManager::HitTouchedEgg() {
    if (auto* egg = InputManager::instance().currentHitObj->GetComponent<EggMonster>()) egg->Damage(1);
}

void IngameManager::HitAllEggs() {
    for (EggMonster* egg : mEggMonsterList) egg->Damage(1);
}

void IngameManager::LeftButton() { UseTool(User::instance().mEquipItemData.equip_1); }

void IngameManager::RightButton() { UseTool(User::instance().mEquipItemData.equip_2); }

// The slot is taken by reference because using up a tool must unequip it in User. Its value is an
// index into mUseItemInvenList.
void IngameManager::UseTool(int& equipSlot) {
    if (!mMonster->IsFighting() || equipSlot == kEmptySlot) return;
    User& user = User::instance();
    UseItem_InvenData& tool = user.mUseItemInvenList.at(equipSlot);
    if (tool.Count <= 0) return IngameUIWnd::instance().RefreshUseItemUI();

    // With a Count of 1 the slot becomes kEmptySlot, and the next press returns at the first
    // check.
    if (--tool.Count == 0) equipSlot = kEmptySlot;
    const UseItemType type = ConstUtil::GetUseItemType(tool.Id);
    // Types that come after DamagePreventionItem are left out of the achievement counts.
    if (type <= UseItemType::DamagePreventionItem) ++user.mAchieveData.useItemUseCountData[type];
    EffectManager::instance().ShowUseItemEffect(tool.Id);
    IngameUIWnd::instance().RefreshUseItemUI();
    UseItemSkill(tool.Id);
}
