/*
 * Lays out a gauge popup and drives its bars by sliding the clip offset of a panel. FillHpBar only
 * stores the hit points, and Update then eases the bar toward them and writes the number each
 * frame, while RefreshHp moves the bar at once and FillAttackBar sets its own bar directly. The
 * setters that touch bound parts without a null check bind them first through CreateUIObj.
 */
#include "battle/hud/HpUIPopup.h"

#include "battle/hud/Gauge.h"
#include "battle/widgets/EvolutionStar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"

namespace {

constexpr int kHighestStar = 2;

struct Layout {
    const char* frame;
    engine::Vec2 frameSize;
    float frameY;
    float textY;
};

constexpr Layout kBattleLayout{"gauge_battle_enemy_twin", {650, 78}, -8, -80};
constexpr Layout kMainLayout{"gauge_battle_enumey_bg", {650, 62}, 0, -60};

/// The clip offset at which `panel` shows that share of its bar.
float OffsetShowing(const engine::Panel& panel, float share) { return (share - 1) * panel.width(); }

}  // namespace

void HpUIPopup::Awake() { CreateUIObj(); }

void HpUIPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mHpPanel, "HpPanel");
    Bind(mAttackPanel, "AttackPanel");
    Bind(mHpBg, "bg");
    Bind(mHpText, "HpValue");
    Bind(mHpFire, "HpFire");
    Bind(mStar, "HpUIPanel/Star");
    Bind(mGaugeNameBack, "HpUIPanel/GaugeNameBack");
    Bind(mMonsterNameLabel, "HpUIPanel/GaugeNameBack/MonsterNameLabel");
}

void HpUIPopup::SetUI(HpUIType type) {
    CreateUIObj();
    const bool battle = type == HpUIType::Battle;
    const Layout& layout = battle ? kBattleLayout : kMainLayout;
    mHpBg->SetSprite(layout.frame);
    mHpBg->SetSize(layout.frameSize);
    mHpBg->object().position = {0, layout.frameY};
    mHpText->object().position = {0, layout.textY};
    mGaugeNameBack->SetActive(battle);
    // A zero offset shows a full bar, so the HP bar starts full and Update eases it down to the
    // stored share.
    if (mHpPanel) mHpPanel->clipOffset = {};
    if (mAttackPanel) {
        mAttackPanel->SetActive(battle);
        mAttackPanel->clipOffset = {};
    }
}

void HpUIPopup::SetStar(int starNum) {
    CreateUIObj();
    if (starNum >= 0 && starNum <= kHighestStar) ShowEvolutionStar(*mStar, starNum);
}

void HpUIPopup::SetName(int monsterId) {
    CreateUIObj();
    mMonsterNameLabel->SetText(ConstUtil::GetMonsterName(monsterId));
}

void HpUIPopup::FillHpBar(float currentHp, float MaxHp) {
    // Overkill stops at 0, so the number shown is never negative.
    tempHP = std::max(currentHp, 0.0f);
    tempMaxHp = MaxHp;
}

void HpUIPopup::RefreshHp(float currentHp, float MaxHp) {
    FillHpBar(currentHp, MaxHp);
    if (mHpPanel) mHpPanel->clipOffset.x = OffsetShowing(*mHpPanel, GaugeShare(tempHP, tempMaxHp));
}

void HpUIPopup::FillAttackBar(float currentGauge, float MaxGauge) {
    // The share is turned round: 3 of 4 gives 0.25, which on a panel 600 wide is an offset of
    // -450.
    if (mAttackPanel) mAttackPanel->clipOffset.x = OffsetShowing(*mAttackPanel, 1 - GaugeShare(currentGauge, MaxGauge));
}

void HpUIPopup::ShowRageEffect(bool bShow) {
    CreateUIObj();
    mHpFire->SetActive(bShow);
}

void HpUIPopup::Update() {
    if (!mHpPanel) return;
    float& offset = mHpPanel->clipOffset.x;
    // The target is worked out afresh each frame: from 0 toward -300 the offset goes to -30, then
    // -57.
    offset = EaseGauge(offset, OffsetShowing(*mHpPanel, GaugeShare(tempHP, tempMaxHp)));
    mHpText->SetText(ConstUtil::NumberText(tempHP));
}
