#pragma once

#include <array>

#include "collection/info/StatBlock.h"
#include "core/ui/UIPopup.h"
#include "player/Limits.h"

/// A team's summed figures, and its members' skills by name or by what they do.
class PartyInfoPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<PartyInfoPopup>& handlers);

    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    void ShowPopup(int teamNum);
    void StatSetting(int teamNum);
    void ShowSkillChangeButton();

private:
    void ShowSkills(int teamNum);

    engine::Ref<StatBlock> mStats;
    engine::Ref<engine::Label> mToggleLabel;
    std::array<engine::Ref<engine::Label>, kTeamSize> mSkillNames;
    std::array<engine::Ref<engine::Label>, kTeamSize> mSkillExplains;
    bool bShowName = true;
};
