#pragma once

#include "collection/CollectionTypes.h"
#include "collection/growth/MonsterSummary.h"
#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine

/// The target's panel in every growth room, with the exp gauge and the effects that play on the target.
class UpgradeInfoPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<UpgradeInfoPopup>& handlers);

    void CreateUIObj() override;
    /// Shows the panel with both bars of the gauge at the target's exp.
    void ShowPopup() override;
    /// Lays the panel out for a room and fills it.
    void ShowPopup(int invenId, UpgradeType type);
    /// -1 keeps the monster.
    void RefreshUI(int invenId);
    void ShowEffect(UpgradeType type);

    void ShowSkillUpgradePopup();

    void Update() override;

private:
    void HideEffects();

    engine::Ref<engine::GameObject> mPopup;
    engine::Ref<engine::Label> mNameLabel;
    engine::Ref<engine::Label> mLevelLabel;
    MonsterSummary mSummary;
    engine::Ref<engine::GameObject> mSkillUpgradeButton;
    engine::Ref<engine::GameObject> mGauge;
    engine::Ref<engine::Sprite> mPreviewBar;
    engine::Ref<engine::Sprite> mCurrentBar;

    engine::Ref<engine::GameObject> mLevelUpEffect;
    engine::Ref<engine::GameObject> mFeedEffect;
    engine::Ref<engine::GameObject> mTranscendenceEffect;
    engine::Ref<engine::GameObject> mLevelCheer;
    engine::Ref<engine::GameObject> mEvolutionEffect;
    engine::Ref<engine::Skeleton> mEvolvingFigure;
    engine::Ref<engine::GameObject> mSkillEffect;

    int mInvenId = 0;
    int mShownLevel = 0;
};
