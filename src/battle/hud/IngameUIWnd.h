/*
 * Declares the single battle-screen object through which other code reaches the counters, team
 * cards, wild monster's gauges, announcements and screen effects. Its methods hand values to
 * popups or switch objects on and off, and they share the references that BindParts fills. Those
 * references are empty until CreateUIObj has run, so the inline Show methods, which use them
 * directly, have to come after it.
 */
#pragma once

#include "battle/hud/TeamBox.h"
#include "core/MonoSingleton.h"

// Names are enough here, as the class holds these types by Ref alone; the .cpp file includes their
// headers.
class AutoAttackButton;
class FadeUIPopup;
class HpUIPopup;
class ItemUIPopup;
class SkillEffectAni;
class TeamUIPopup;

/// The battle's heads-up display. It draws what the run and the combatants tell it.
class IngameUIWnd : public Utils::MonoSingleton<IngameUIWnd> {
public:
    static void Declare(engine::Handlers<IngameUIWnd>& handlers);
    void Awake() override;
    void CreateUIObj();

    // Buttons and counters.
    void RefreshItemUI();
    void RefreshUseItemUI();
    void ShowUseItemUI(bool bShow);
    void ShowExploreButton(bool bShow) { mExploreButton->SetActive(bShow); }
    // With `bReCount` true the item count is read again from the inventory and the run's payment
    // is cleared.
    void RefreshAutoAttackButton(bool bReCount);
    void AdOnClickAutoButton();
    void ShowPausePopup();
    void ButtonPress();
    engine::Vec2 GetEggIconPosition() const;
    engine::Vec2 GetMonsterIconPosition() const;

    // The team's cards.
    void TeamMonsterSetting(int n, AllyMonster& monster);
    void RefreshTeamUI();
    // This and the skill gauge move a tenth of the way per call, so they need a call every frame
    // to arrive.
    void UpdateTeamHpGauge(int n, int currentHp, int maxHp);
    void UpdateTeamSkillCoolGauge(int n, float currentSkillCool, float skillCool);
    // `n` is the card's place in the team, from 0; a value past the last card throws.
    TeamBox& GetTeamBox(int n);
    void ShowTeamBoxDamage(int n, int damage, DamageType eDamaType);
    void ShowTeamBoxBlind(int n);

    // The wild monster's gauges.
    void ShowHpUIPopup(bool bShow);
    void SetHpUIStar(int starNum);
    void SetHpUIName(int monsterId);
    // One call is enough here, unlike the team's gauge, because the popup keeps the target and
    // eases by itself.
    void UpdateHpGauge(int currentHp, int maxHp);
    void UpdateAttackGauge(float currentGauge, float MaxGauge);
    void ShowHpFireEffect(bool bShow);

    // Announcements. A rage and a runaway begin with the same words, so the player cannot tell which is coming.
    void ShowApearMonsterText(bool bShow) { mApearMonster->SetActive(bShow); }
    void ShowApearEggText(bool bShow) { mApearEgg->SetActive(bShow); }
    void ShowApearItemText(bool bShow) { mApearItem->SetActive(bShow); }
    void ShowGetMonsterText(bool bShow) { mGetMonster->SetActive(bShow); }
    void ShowRunMonsterText_1(bool bShow) { mRunMonster1->SetActive(bShow); }
    // Shares its object with ShowRunMonsterText_1, so hiding either text hides both.
    void ShowRageMonsterText_1(bool bShow) { mRunMonster1->SetActive(bShow); }
    void ShowRunMonsterText_2(bool bShow) { mRunMonster2->SetActive(bShow); }
    void ShowRageMonsterText_2(bool bShow) { mRageMonster2->SetActive(bShow); }

    // Whole-screen effects.
    void ShowSkillEffect(int id, int skillId, int dir);
    void ShowCoinEffect();
    void FadeLight(float fDuration);
    void FadeBlack(float fDuration);

private:
    void BindParts();
    void WriteTexts();

    // Set at the start of CreateUIObj; non-null means set-up has begun.
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<ItemUIPopup> mItemUIPopup;
    engine::Ref<HpUIPopup> mHpUIPopup;
    engine::Ref<TeamUIPopup> mTeamUIPopup;
    engine::Ref<FadeUIPopup> mFadeUIPopup;
    engine::Ref<SkillEffectAni> mSkillEffectAni;
    engine::Ref<AutoAttackButton> mAutoAttackButton;

    engine::Ref<engine::GameObject> mApearMonster;
    engine::Ref<engine::GameObject> mApearEgg;
    engine::Ref<engine::GameObject> mApearItem;
    engine::Ref<engine::GameObject> mGetMonster;
    engine::Ref<engine::GameObject> mRunMonster1;
    engine::Ref<engine::GameObject> mRunMonster2;
    engine::Ref<engine::GameObject> mRageMonster2;
    engine::Ref<engine::GameObject> mCoinEffect;

    engine::Ref<engine::GameObject> mExploreButton;
    engine::Ref<engine::Label> mHeartLabel;
    engine::Ref<engine::Label> mExploreButtonLabel;
    engine::Ref<engine::Label> mReturnButtonLabel;
    engine::Ref<engine::GameObject> mUseItemButton;
    engine::Ref<engine::Sprite> mLeftUseItemImg;
    engine::Ref<engine::Sprite> mRightUseItemImg;
    engine::Ref<engine::Label> mLeftUseItemCount;
    engine::Ref<engine::Label> mRightUseItemCount;
};
