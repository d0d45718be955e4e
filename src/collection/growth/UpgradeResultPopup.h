/*
 * Declares the popup that ends an upgrade, with one ShowPopup overload that fills it and the
 * inherited one that displays it.
 */
#pragma once

#include "collection/CollectionTypes.h"
#include "collection/growth/MonsterSummary.h"
#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine

/// Shows off a monster that has just grown.
class UpgradeResultPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<UpgradeResultPopup>& handlers);

    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    // After an upgrade, invenId is the target's index with the used monsters already removed, so
    // it may be lower than before.
    void ShowPopup(int invenId, UpgradeType type);
    void ButtonPress() override;
    void Confirm();

private:
    engine::Ref<engine::Skeleton> mFigure;
    engine::Ref<engine::Label> mNameLabel;
    engine::Ref<engine::Label> mLevelLabel;
    engine::Ref<engine::Label> mButtonText;
    MonsterSummary mSummary;
};
