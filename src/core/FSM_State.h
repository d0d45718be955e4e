#pragma once

#include <string>

/// One state of an owner `T`, identified by a member of the enumeration `U`.
template <class T, class U>
class FSM_State {
public:
    virtual ~FSM_State() = default;

    void RegisterState(T& owner) { entity = &owner; }
    const std::string& StateName() const { return _stateName; }

    virtual U StateID() const = 0;
    virtual void BeginState(const std::string& /*PrevState*/) {}
    virtual void EndState(const std::string& /*NextState*/) {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    /// A deferred change is about to replace this state.
    virtual void DefferdChanged() {}

protected:
    T* entity = nullptr;
    /// A state with a name refuses to be re-entered unless its machine forces changes.
    std::string _stateName;
};
