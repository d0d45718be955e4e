#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "core/FSM_State.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

/// Holds an owner's states and changes between them, at once or after a delay of game time.
template <class T, class U>
class FSM_Machine {
public:
    using State = FSM_State<T, U>;

    FSM_Machine(T& owner, bool forceChange) : bForceChange(forceChange), Owner(owner) {}

    void Init() { CurrentState = PreviousState = nullptr; }

    State& RegisterState(std::unique_ptr<State> state) {
        state->RegisterState(Owner);
        const U id = state->StateID();
        const auto [entry, added] = StateList.try_emplace(id, std::move(state));
        if (!added) throw std::invalid_argument("a state with this identifier is registered already");
        return *entry->second;
    }

    /// The state lives on with the machine, since it may still be the current one.
    void UnregisterState(const State& state) {
        if (auto entry = StateList.extract(state.StateID())) retired.push_back(std::move(entry.mapped()));
    }

    /// Changes after `defferdTime` seconds, or at once if that is not above 0.
    void ChangeState(U stateID, float defferdTime = 0) {
        if (!bForceChange && CurrentState && !CurrentState->StateName().empty() && CurrentState->StateID() == stateID) {
            return engine::World::current().device().system.Log(
                "[!!!] ChangeState() -- (change state == current state)(use bForceChange).");
        }
        const auto entry = StateList.find(stateID);
        if (entry == StateList.end()) {
            throw std::out_of_range("[!!!!!!!] There is no State assiciated with that definition.");
        }
        defferdTime > 0 ? DefferdChangeState(entry->second.get(), defferdTime) : ChangeState(entry->second.get());
    }

    /// Changes at once. A pending deferred change still completes when it is due.
    void ChangeState(State* NewState) {
        LeaveFor(NewState);
        Enter(NewState);
        changing = false;
    }

    /// Ends the current state now, but keeps updating it until the delay is over. A second request replaces the delay
    /// and the target, measured from the first.
    void DefferdChangeState(State* NewState, float defferdTime) {
        LeaveFor(NewState);
        if (!bDefferdChange) fDefferdStartTime = Now();
        fDefferdTime = defferdTime;
        bDefferdChange = true;
        ChangeNewState = NewState;
    }

    void RevertToPreviousState() {
        if (PreviousState) ChangeState(PreviousState);
    }

    void Update() {
        if (CurrentState) CurrentState->Update();
        if (!bDefferdChange || Now() + kTimeSlack < fDefferdStartTime + static_cast<double>(fDefferdTime)) return;
        if (CurrentState) CurrentState->DefferdChanged();
        Enter(ChangeNewState);
        bDefferdChange = changing = false;
        fDefferdStartTime = 0;
    }

    void FixedUpdate() {
        if (CurrentState) CurrentState->FixedUpdate();
    }

    bool IsStateChanging() const { return changing; }
    State* GetCurrentState() const { return CurrentState; }
    State* GetPreviousState() const { return PreviousState; }
    U GetCurrentStateID() const { return IdOf(CurrentState); }
    U GetPreviousStateID() const { return IdOf(PreviousState); }

private:
    static constexpr double kTimeSlack = 1e-4;

    static double Now() { return engine::World::current().exactTime(); }

    static U IdOf(const State* state) {
        if (!state) throw std::logic_error("the machine has no such state yet");
        return state->StateID();
    }

    void LeaveFor(const State* next) {
        changing = true;
        PreviousState = CurrentState;
        if (!CurrentState) return;
        prevStateName = CurrentState->StateName();
        CurrentState->EndState(next ? next->StateName() : std::string());
    }

    void Enter(State* state) {
        CurrentState = state;
        if (state) state->BeginState(std::string(prevStateName));
    }

    bool bForceChange;
    T& Owner;
    bool bDefferdChange = false;
    double fDefferdStartTime = 0;
    float fDefferdTime = 0;
    State* ChangeNewState = nullptr;
    std::string prevStateName = "None";
    State* CurrentState = nullptr;
    State* PreviousState = nullptr;
    std::map<U, std::unique_ptr<State>> StateList;
    std::vector<std::unique_ptr<State>> retired;
    bool changing = false;
};
