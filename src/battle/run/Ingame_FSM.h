/*
 * Declares the component that owns the run's state machine and gives out its current and previous
 * state as plain ids.
 */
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
    using State = FSM_State<Ingame_FSM, eBattleState>;
    // These point at the states that `Init` hands over to `FSM`, and are null before that call.
    State* IngameIdle = nullptr;
    State* IngameExplore = nullptr;
    State* IngameTransition = nullptr;
    State* IngameBattle = nullptr;
    State* IngameEggBattle = nullptr;
    State* IngameGift = nullptr;
    State* IngameResult = nullptr;
};
