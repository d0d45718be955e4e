/*
 * Builds the run's state machine, registers its seven states and starts it in `Idle`. Both getters
 * may be called before `Init` and then answer `Idle`.
 */
#include "battle/run/Ingame_FSM.h"

void Ingame_FSM::Init() {
    FSM = std::make_unique<FSM_Machine<Ingame_FSM, eBattleState>>(*this, false);
    IngameIdle = &FSM->RegisterState(std::make_unique<Ingame_Idle>());
    IngameExplore = &FSM->RegisterState(std::make_unique<Ingame_Explore>());
    IngameTransition = &FSM->RegisterState(std::make_unique<Ingame_Transition>());
    IngameBattle = &FSM->RegisterState(std::make_unique<Ingame_Battle>());
    IngameEggBattle = &FSM->RegisterState(std::make_unique<Ingame_EggBattle>());
    IngameGift = &FSM->RegisterState(std::make_unique<Ingame_Gift>());
    IngameResult = &FSM->RegisterState(std::make_unique<Ingame_Result>());
    FSM->ChangeState(eBattleState::Idle, 0);
}

eBattleState Ingame_FSM::GetCurrentState() const { return FSM ? FSM->GetCurrentStateID() : eBattleState::Idle; }

eBattleState Ingame_FSM::GetPreviousState() const {
    // A machine without a previous state answers `Idle` too, so the caller cannot tell that case
    // from a real step out of `Idle`.
    return FSM && FSM->GetPreviousState() ? FSM->GetPreviousStateID() : eBattleState::Idle;
}
