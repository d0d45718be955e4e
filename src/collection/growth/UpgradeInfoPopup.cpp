/*
 * Shows the monster being grown and animates its gauge and effects. ShowPopup lays the panel out
 * from a table indexed by the upgrade type, fills it through RefreshUI and then sets both bars.
 * The figures come from UpgradeManager's ShownMonster, so during an upgrade the panel follows the
 * replay and not the saved record. Update eases one bar per frame: the preview bar while materials
 * are picked, the current bar while an upgrade plays.
 */
#include "collection/growth/UpgradeInfoPopup.h"

#include <algorithm>
#include <array>

#include "battle/MonsterFigure.h"
#include "battle/widgets/EvolutionStar.h"
#include "collection/CollectionHost.h"
#include "collection/growth/UpgradeManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/Limits.h"

namespace {

/// The part of the way to its goal that a bar moves each frame.
constexpr float kGaugeEasing = 0.05f;

struct RoomLayout {
    engine::Vec2 position;
    bool gauge;
    bool skillButton;
};

/// In the order of `UpgradeType`.
constexpr std::array<RoomLayout, 4> kRoomLayouts{{
    {{-35, 0}, true, true},
    {{0, 25}, false, true},
    {{0, 25}, false, false},
    {{0, 0}, false, true},
}};

/// How far the target is, with `extraExp`, on its way from level 1 to the cap.
float ExpShare(const UpgradeManager& upgrade, int extraExp) {
    const int whole = upgrade.mMonsterCurrentTotalRequireExp();
    // At the cap the record counts no exp any more, though the whole way lies behind it.
    if (whole <= 0 || upgrade.ShownMonster(upgrade.mCurrentMonster).Lv >= MaxLevel::MonsterMaxLevel) return 1;
    // With 300 exp gained, 200 extra and 1000 for the whole way this gives 0.5. More extra exp
    // than the way needs gives a share above 1, which Ease caps.
    return static_cast<float>(upgrade.mMonsterCurrentTotalExp() + extraExp) / static_cast<float>(whole);
}

// Covers 5% of the remaining distance per call: a bar at 0.2 with goal 0.8 moves to 0.23, and
// slows as it gets near. The cap acts on the result, so a goal of 1.2 still pulls the bar up to 1.
void Ease(engine::Sprite& bar, float goal) {
    bar.fillAmount = std::min(engine::Lerp(bar.fillAmount, goal, kGaugeEasing), 1.0f);
}

}  // namespace

void UpgradeInfoPopup::Declare(engine::Handlers<UpgradeInfoPopup>& handlers) {
    handlers.Add("ShowSkillUpgradePopup", &UpgradeInfoPopup::ShowSkillUpgradePopup);
}

void UpgradeInfoPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mPopup, "Popup");
    Bind(mNameLabel, "Popup/NameTag/NameLabel");
    Bind(mLevelLabel, "Popup/NameTag/LevelLabel");
    mSummary.Bind(*this);
    Bind(mSkillUpgradeButton, "Popup/SkillUpgradeButton");
    Bind(mGauge, "Popup/Gauge");
    Bind(mPreviewBar, "Popup/Gauge/Gauge_Bg/Gauge_Bar");
    Bind(mCurrentBar, "Popup/Gauge/Gauge_Bg/Gauge_Bar2");
    Bind(mLevelUpEffect, "Popup/MonsterFrame/Monster_LevelUp02");
    Bind(mFeedEffect, "Popup/MonsterFrame/Monster_LevelUp02/Feed");
    Bind(mTranscendenceEffect, "Popup/MonsterFrame/Monster_LevelUp02/Transcend");
    Bind(mLevelCheer, "Popup/MonsterFrame/Monster_LevelUp02/Cheer");
    Bind(mEvolutionEffect, "Popup/MonsterFrame/Monster_Evolution02_Get");
    Bind(mEvolvingFigure, "Popup/MonsterFrame/Monster_Evolution02_Get/Stage/Figure");
    Bind(mSkillEffect, "Popup/MonsterFrame/SkillUpgrade02_Get");
}

void UpgradeInfoPopup::ShowPopup(int invenId, UpgradeType type) {
    CreateUIObj();
    HideEffects();
    const RoomLayout& layout = kRoomLayouts.at(static_cast<std::size_t>(type));
    mPopup->position = layout.position;
    mGauge->SetActive(layout.gauge);
    mSkillUpgradeButton->SetActive(layout.skillButton);
    // Feed and Transcend both sit below the level-up effect. HideEffects leaves them alone, so
    // this choice holds until the next ShowPopup.
    mFeedEffect->SetActive(type == UpgradeType::LevelUp);
    mTranscendenceEffect->SetActive(type == UpgradeType::Transcendence);
    RefreshUI(invenId);
    ShowPopup();
}

void UpgradeInfoPopup::ShowPopup() {
    UIPopup::ShowPopup();
    // Skips the easing, so no fill from the monster shown before is left to slide away.
    mPreviewBar->fillAmount = mCurrentBar->fillAmount = ExpShare(UpgradeManager::instance(), 0);
}

void UpgradeInfoPopup::RefreshUI(int invenId) {
    if (invenId != -1) mInvenId = invenId;
    const UpgradeManager& upgrade = UpgradeManager::instance();
    const Monster_InvenData& monster = upgrade.ShownMonster(mInvenId);
    mNameLabel->SetText(ConstUtil::GetMonsterName(monster.Id));
    mLevelLabel->SetText(LevelText(monster.Lv));
    mSummary.Show(monster);
    // This reads the manager's type, not the one given to ShowPopup, so eUpgradeType has to be set
    // before the panel is filled.
    if (upgrade.eUpgradeType == UpgradeType::Evolution) ShowMonsterFigure(*mEvolvingFigure, monster.Id);
    // A replay step from level 12 to 13 starts the cheer; one that stays at 12 does not.
    // mShownLevel is updated outside upgrades too, so the first step compares with the level last
    // on screen.
    if (upgrade.bIsUpgrade && monster.Lv > mShownLevel) mLevelCheer->SetActive(true);
    mShownLevel = monster.Lv;
}

void UpgradeInfoPopup::HideEffects() {
    mLevelUpEffect->SetActive(false);
    mLevelCheer->SetActive(false);
    mEvolutionEffect->SetActive(false);
    mSkillEffect->SetActive(false);
}

void UpgradeInfoPopup::ShowEffect(UpgradeType type) {
    // Also ends the cheer of the last upgrade, so that the next gain in level can switch it on
    // anew.
    HideEffects();
    mLevelUpEffect->SetActive(type == UpgradeType::LevelUp);
    mSkillEffect->SetActive(type == UpgradeType::Skill);
    mEvolutionEffect->SetWorldPosition({});
    mEvolutionEffect->SetActive(type == UpgradeType::Evolution);
    SoundManager::instance().PlaySFX("Monster_LevelUp", 0, true);
}

void UpgradeInfoPopup::ShowSkillUpgradePopup() {
    if (!UpgradeManager::instance().bIsUpgrade) CollectionHost::current().ShowSkillUpRoomPopup(mInvenId);
}

void UpgradeInfoPopup::Update() {
    if (!mGauge || !mGauge->activeSelf()) return;
    const UpgradeManager& upgrade = UpgradeManager::instance();
    if (upgrade.bIsUpgrade) {
        Ease(*mCurrentBar, ExpShare(upgrade, 0));
    } else {
        Ease(*mPreviewBar, ExpShare(upgrade, upgrade.mSupplyExp));
    }
}
