#pragma once

#include <array>

#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"

/// Lisa's figure in the town, who now and then offers a tip in a speech bubble.
class LisaNpc : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override { StartRoutine(TipRoutine()); }
    void Update() override;

private:
    engine::Routine TipRoutine();
    /// Any tip but the last one shown.
    int DrawTip();

    /// The tips' numbers; the one shown last is at the end.
    std::array<int, 10> mNpcTipValue{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    engine::Ref<engine::GameObject> mInstanceBox;
    engine::Ref<engine::Label> mInstanceBoxLabel;
    engine::Ref<engine::Skeleton> mFigure;
};
