#pragma once

#include <vector>

#include "engine/scene/Registry.h"

namespace engine {
class Label;
}
class IngameManager;
struct Material_InvenData;

/// Takes `count` auto-attack items out of the smallest stacks, drops the emptied ones and renumbers the rest.
void TakeAutoAttackItems(std::vector<Material_InvenData>& materials, int count);

/// The switch of auto attack. The first use in a run costs an item; without one it opens the offer.
class AutoAttackButton : public engine::Component {
public:
    static void Declare(engine::Handlers<AutoAttackButton>& handlers);

    void OnClickAutoButton();
    /// Shows the count, and takes the item that is being used. `bReCount` counts afresh, as if none had been used.
    void Refresh(bool bReCount);
    void RemoveItem();
    void RefreshCount();

    void Awake() override;

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Label> mCountLabel;
    engine::Ref<engine::GameObject> mUIAutoObj;
    int mItemCount = 0;
    int mUseItemCount = 0;  ///< 1 once this run has paid.
    engine::Ref<IngameManager> mIngameManager;
};
