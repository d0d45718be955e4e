#pragma once

#include "collection/CollectionTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One ingredient of a recipe: how many it takes, and how many the player has.
class MaterialBox : public engine::Component {
public:
    static constexpr int kNoItem = -1;

    void CreateUIObj();
    /// Shows the need and records it with the `UpgradeManager`; `kNoItem` leaves the box empty.
    void SetBox(int itemId, int count);
    void ShowEffect(UpgradeType type);
    void DisableIcon();

private:
    void ShowIngredient(bool show);
    void HideEffects();

    engine::Ref<engine::Sprite> mIconImg;
    engine::Ref<engine::Label> mCountLabel;
    engine::Ref<engine::Label> mNeedCountLabel;
    engine::Ref<engine::GameObject> mBoxDisable;
    engine::Ref<engine::GameObject> mEvolutionEffect;
    engine::Ref<engine::GameObject> mSkillEffect;
    bool bUse = false;
};
