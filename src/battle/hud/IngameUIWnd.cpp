/*
 * Binds the parts of the battle screen once and then passes calls on to them, so callers deal with
 * just this one object. Awake runs CreateUIObj, which binds, writes the fixed texts and fills the
 * counters and tool buttons, before it shows the team and asks MapManager to spawn the allies.
 * Values flow from the caller into the popups; the button handlers named in Declare go the other
 * way, to GameManager and SoundManager. The gauge updates do nothing until their popup is bound,
 * while calls without such a check rely on the binding.
 */
#include "battle/hud/IngameUIWnd.h"

#include "battle/effects/SkillEffectAni.h"
#include "battle/hud/HpUIPopup.h"
#include "battle/hud/ItemUIPopup.h"
#include "battle/hud/TeamUIPopup.h"
#include "battle/input/AutoAttackButton.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "battle/run/StepRolls.h"
#include "core/SoundManager.h"
#include "core/ui/FadeUIPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using engine::Label;

namespace {

/// The text of `key`, in which a backslash and an n stand for a line break.
std::string Announcement(std::string_view key) {
    std::string text = ConstUtil::GetLocaleText(key);
    // Two characters shrink to one newline and the search resumes at that spot; a newline is no
    // backslash, so it is not matched again and the loop ends.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

void ShowTool(int slot, engine::Sprite& icon, Label& count) {
    const auto& tools = User::instance().mUseItemInvenList;
    const bool equipped = IsIndexOf(tools, slot);
    icon.SetActive(equipped);
    count.SetActive(equipped);
    // A slot that is no index into the list leaves both parts hidden, and returning here keeps
    // tools[slot] within range.
    if (!equipped) return;
    icon.SetSprite(ConstUtil::GetItemSprite(tools[slot].Id, false));
    count.SetText(std::to_string(tools[slot].Count));
}

}  // namespace

void IngameUIWnd::Declare(engine::Handlers<IngameUIWnd>& handlers) {
    handlers.Add("ShowPausePopup", &IngameUIWnd::ShowPausePopup);
    handlers.Add("ButtonPress", &IngameUIWnd::ButtonPress);
}

void IngameUIWnd::Awake() {
    CreateUIObj();
    // The popup is bound by CreateUIObj, so that call has to come first.
    mTeamUIPopup->ShowPopup();
    MapManager::instance().SpawnAlly();
}

void IngameUIWnd::CreateUIObj() {
    // mGo doubles as the mark that set-up has begun, so a second call, from Awake or elsewhere,
    // returns without binding or writing again.
    if (mGo) return;
    mGo = &object();
    BindParts();
    // The texts and refreshes below dereference the parts, so they follow BindParts.
    WriteTexts();
    RefreshItemUI();
    RefreshUseItemUI();
}

void IngameUIWnd::BindParts() {
    Bind(mItemUIPopup);
    Bind(mHpUIPopup);
    Bind(mTeamUIPopup);
    Bind(mFadeUIPopup);
    Bind(mAutoAttackButton);
    Bind(mSkillEffectAni, "SkillEffect");

    Bind(mApearMonster, "ApearMonster");
    Bind(mApearEgg, "ApearEgg");
    Bind(mApearItem, "ApearItem");
    Bind(mGetMonster, "GetMonster");
    Bind(mRunMonster1, "RunMonster_1");
    Bind(mRunMonster2, "RunMonster_2");
    Bind(mRageMonster2, "RageMonster_2");
    Bind(mCoinEffect, "CoinGet");

    Bind(mExploreButton, "Bottom/ExploreButton");
    Bind(mHeartLabel, "Bottom/ExploreButton/ExploreButton/Icon/HeartLabel");
    Bind(mExploreButtonLabel, "Bottom/ExploreButton/ExploreButton/Text");
    Bind(mReturnButtonLabel, "Bottom/ExploreButton/BackButton/Text");
    Bind(mUseItemButton, "Bottom/UseItemButton");
    Bind(mLeftUseItemImg, "Bottom/UseItemButton/LeftButton/IconImg");
    Bind(mLeftUseItemCount, "Bottom/UseItemButton/LeftButton/ItemCount");
    Bind(mRightUseItemImg, "Bottom/UseItemButton/RightButton/IconImg");
    Bind(mRightUseItemCount, "Bottom/UseItemButton/RightButton/ItemCount");
}

void IngameUIWnd::WriteTexts() {
    // Written during set-up alone; a later change of the step's cost would not show by itself.
    mHeartLabel->SetText(std::to_string(HeartsPerStep()));
    mReturnButtonLabel->SetKey("UI_Public_BacktoHouse");
    mExploreButtonLabel->SetKey("UI_Public_Exploration");

    static constexpr std::pair<const char*, const char*> kAnnouncements[] = {
        {"ApearMonster/Text", "UI_Map_Find_Monster"},         {"ApearEgg/Text1", "UI_Map_Find_Egg_01"},
        {"ApearEgg/EggText", "UI_Map_Find_Egg_02"},           {"ApearItem/Text1", "UI_Map_Find_Item_01"},
        {"ApearItem/EggText", "UI_Map_Find_Item_02"},         {"GetMonster/Text", "UI_Map_Catch_Monster"},
        {"RunMonster_1/RunText", "UI_Map_Change_Monster"},    {"RunMonster_2/RunText", "UI_Map_Runaway_Monster_01"},
        {"RageMonster_2/RunText", "UI_Map_Angry_Monster_01"},
    };
    // These labels are looked up by path and not kept: their text is set once, and later calls
    // only switch the parent objects on and off.
    for (const auto& [path, key] : kAnnouncements) Child<Label>(path)->SetText(Announcement(key));
}

void IngameUIWnd::RefreshItemUI() { mItemUIPopup->RefreshUI(); }

void IngameUIWnd::RefreshUseItemUI() {
    const EquipItemData& equipped = User::instance().mEquipItemData;
    ShowTool(equipped.equip_1, *mLeftUseItemImg, *mLeftUseItemCount);
    ShowTool(equipped.equip_2, *mRightUseItemImg, *mRightUseItemCount);
}

void IngameUIWnd::ShowUseItemUI(bool bShow) {
    // Refilled before it is shown, so the buttons match the current equipment and counts; this
    // also happens when hiding.
    RefreshUseItemUI();
    mUseItemButton->SetActive(bShow);
}

void IngameUIWnd::RefreshAutoAttackButton(bool bReCount) { mAutoAttackButton->Refresh(bReCount); }

void IngameUIWnd::AdOnClickAutoButton() { mAutoAttackButton->OnClickAutoButton(); }

void IngameUIWnd::ShowPausePopup() { GameManager::instance().mIngameManager->GamePause(); }

void IngameUIWnd::ButtonPress() { SoundManager::instance().PlaySFX("Button"); }

engine::Vec2 IngameUIWnd::GetEggIconPosition() const { return mItemUIPopup->GetEggIconPosition(); }

engine::Vec2 IngameUIWnd::GetMonsterIconPosition() const { return mItemUIPopup->GetMonsterIconPosition(); }

void IngameUIWnd::TeamMonsterSetting(int n, AllyMonster& monster) { mTeamUIPopup->TeamBoxMonsterSetting(n, monster); }

void IngameUIWnd::RefreshTeamUI() { mTeamUIPopup->ShowTeamUI(); }

void IngameUIWnd::UpdateTeamHpGauge(int n, int currentHp, int maxHp) {
    // An update that comes before the popup is bound is dropped.
    if (mTeamUIPopup) mTeamUIPopup->FillHpBar(n, currentHp, maxHp);
}

void IngameUIWnd::UpdateTeamSkillCoolGauge(int n, float currentSkillCool, float skillCool) {
    if (mTeamUIPopup) mTeamUIPopup->FillSkillCollGauge(n, currentSkillCool, skillCool);
}

TeamBox& IngameUIWnd::GetTeamBox(int n) { return mTeamUIPopup->GetTeamBox(n); }

void IngameUIWnd::ShowTeamBoxDamage(int n, int damage, DamageType eDamaType) {
    mTeamUIPopup->Hit(n, damage, eDamaType);
}

void IngameUIWnd::ShowTeamBoxBlind(int n) { mTeamUIPopup->Blind(n, true); }

void IngameUIWnd::ShowHpUIPopup(bool bShow) {
    // SetUI puts both clip offsets back to zero, even when hiding, so each call starts the bars
    // full; the HP bar then eases to its stored share while the attack bar waits for the next
    // UpdateAttackGauge.
    mHpUIPopup->SetUI(HpUIType::Battle);
    mHpUIPopup->SetActive(bShow);
}

void IngameUIWnd::SetHpUIStar(int starNum) { mHpUIPopup->SetStar(starNum); }

void IngameUIWnd::SetHpUIName(int monsterId) { mHpUIPopup->SetName(monsterId); }

void IngameUIWnd::UpdateHpGauge(int currentHp, int maxHp) {
    // Stores the target alone; the popup's own Update moves the bar.
    if (mHpUIPopup) mHpUIPopup->FillHpBar(static_cast<float>(currentHp), static_cast<float>(maxHp));
}

void IngameUIWnd::UpdateAttackGauge(float currentGauge, float MaxGauge) {
    if (mHpUIPopup) mHpUIPopup->FillAttackBar(currentGauge, MaxGauge);
}

void IngameUIWnd::ShowHpFireEffect(bool bShow) { mHpUIPopup->ShowRageEffect(bShow); }

void IngameUIWnd::ShowSkillEffect(int id, int skillId, int dir) { mSkillEffectAni->ShowEffect(id, skillId, dir); }

void IngameUIWnd::ShowCoinEffect() {
    mCoinEffect->Restart();
    SoundManager::instance().PlaySFX("CoinLong");
}

void IngameUIWnd::FadeLight(float fDuration) { mFadeUIPopup->FadeLight(fDuration); }

void IngameUIWnd::FadeBlack(float fDuration) { mFadeUIPopup->FadeBlack(fDuration); }
