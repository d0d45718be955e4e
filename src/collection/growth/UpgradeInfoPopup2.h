#pragma once

#include <array>

#include "collection/CollectionTypes.h"
#include "collection/growth/MonsterSummary.h"
#include "core/ui/UIPopup.h"

namespace engine {
class Label;
}
class MaterialBox;

/// The preview and the recipe of the evolution and skill-up rooms.
class UpgradeInfoPopup2 : public UIPopup {
public:
    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    /// Also hands the recipe's needs and price to the `UpgradeManager`.
    void ShowPopup(int invenId, UpgradeType type);
    /// The ingredients melt one after another, and then the target's effect plays.
    void ShowEffect(UpgradeType type);

private:
    void ShowRecipe(int recipeId);
    engine::Routine MeltRoutine(UpgradeType type);

    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::GameObject> mDarkImg;
    MonsterSummary mSummary;
    std::array<engine::Ref<MaterialBox>, 4> mMaterialBoxes;
};
