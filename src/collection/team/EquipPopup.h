#pragma once

#include <array>

#include "collection/team/EquipBox.h"
#include "core/ui/UIPopup.h"

/// The five slots of the current team, and the arrows that make another team the current one.
class EquipPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<EquipPopup>& handlers);

    void CreateUIObj() override;
    void ShowPopup() override;
    void RefreshUI();
    void LeftButton() { StepTeam(-1); }
    void RightButton() { StepTeam(1); }

private:
    void StepTeam(int step);

    engine::Ref<engine::Label> mTeamNumber;
    std::array<engine::Ref<EquipBox>, kTeamSize> mBoxes;
    int currentTeamIndex = 0;
};
