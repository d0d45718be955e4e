#pragma once

#include <memory>

#include "battle/run/IngameStates.h"
#include "core/FSM_Machine.h"
#include "engine/scene/Component.h"

/// The state machine of a run, with its seven states.
class Ingame_FSM : public engine::Component {
public:
    void Init();
    /// `Idle` until `Init`.
    eBattleState GetCurrentState() const;
    eBattleState GetPreviousState() const;

protected:
    std::unique_ptr<FSM_Machine<Ingame_FSM, eBattleState>> FSM;

private:
    Ingame_Idle IngameIdle;
    Ingame_Explore IngameExplore;
    Ingame_Transition IngameTransition;
    Ingame_Battle IngameBattle;
    Ingame_EggBattle IngameEggBattle;
    Ingame_Gift IngameGift;
    Ingame_Result IngameResult;
};
