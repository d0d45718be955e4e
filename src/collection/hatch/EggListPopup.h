#pragma once

#include <array>
#include <vector>

#include "collection/hatch/HatchManager.h"
#include "core/ui/UIPopup.h"

namespace engine {
class Grid;
}

/// The strip of eggs that are queued on the hatch screen.
class EggListPopup : public UIPopup {
public:
    void CreateUIObj() override;
    /// Shows the eggs at these indexes of the egg list.
    void RefleshEggList(const std::vector<int>& queue);

private:
    engine::Ref<engine::Grid> mGrid;
    std::array<engine::Ref<engine::Sprite>, HatchManager::maxHatchCount> eggIconArray;
};
