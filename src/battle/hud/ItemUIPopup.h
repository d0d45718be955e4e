#pragma once

#include <array>

#include "core/ui/UIPopup.h"

namespace engine {
class Label;
}

/// The counters of the eggs, monsters and gifts found in this run.
class ItemUIPopup : public UIPopup {
public:
    void CreateUIObj() override;
    void RefreshUI();

    /// Where a find flies to.
    engine::Vec2 GetEggIconPosition() const { return IconPosition(kEggs); }
    engine::Vec2 GetMonsterIconPosition() const { return IconPosition(kMonsters); }

private:
    enum Counter { kEggs, kMonsters, kGifts, kCounters };

    engine::Vec2 IconPosition(Counter counter) const { return mBack->position + mIcon[counter]->position; }

    engine::Ref<engine::GameObject> mBack;
    std::array<engine::Ref<engine::GameObject>, kCounters> mIcon;
    std::array<engine::Ref<engine::Label>, kCounters> valueLabel;
    engine::Ref<engine::Label> mFindItemLabel;
};
