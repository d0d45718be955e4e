#pragma once

#include <array>

#include "battle/hud/TeamBox.h"
#include "core/ui/UIPopup.h"
#include "player/Limits.h"

/// The current team's five cards along the bottom of a battle or a hatch.
class TeamUIPopup : public UIPopup {
public:
    void CreateUIObj() override;
    void ShowPopup() override;
    /// Refills the cards from the current team.
    void ShowTeamUI();

    TeamBox& GetTeamBox(int n);
    void FillHpBar(int n, int currentHp, int maxHp);
    void FillSkillCollGauge(int n, float currentCool, float cool);
    void Hit(int n, int damage, DamageType eDamageType);
    void Blind(int n, bool bShow);
    void Attack(int n);

    void TeamBoxMonsterSetting(int n, AllyMonster& monster);
    /// Binds a filled slot to its ally on the hatch screen, and redraws it.
    void TeamBoxMonsterSetting(int n, engine::Component& hatchMonster);

private:
    std::array<engine::Ref<TeamBox>, kTeamSize> mTeamBoxArray;
};
