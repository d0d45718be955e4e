#pragma once

#include "battle/combat/Monster_FSM.h"

/// A team member on the hatch screen, which does nothing but hit the egg on its own timer.
class HatchAllyMonster : public Monster_FSM {
public:
    void Spawn(int num, int invenId);
    void DeSpawn();
    void StatInit(int invenId);
    void Attack() override;
    /// Skills are of no use against an egg.
    void Skill() {}

    void Update() override;

    int n = 0;  ///< The team slot.
    float fTime = 0;
    float fStartDelay = 0;
};
