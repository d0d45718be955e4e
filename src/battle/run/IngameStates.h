#pragma once

#include <string>

#include "battle/run/RunPhases.h"
#include "core/FSM_State.h"

class Ingame_FSM;

/// A state of the run that is only a mark for `IngameManager` to act on.
template <eBattleState Id>
class IngameState : public FSM_State<Ingame_FSM, eBattleState> {
public:
    eBattleState StateID() const override { return Id; }
};

/// The party waits on the road for the explore button.
class Ingame_Idle : public IngameState<eBattleState::Idle> {
public:
    void BeginState(const std::string& PrevState) override;
    void EndState(const std::string& NextState) override;
};

/// The party walks.
class Ingame_Explore : public IngameState<eBattleState::Explore> {
public:
    void BeginState(const std::string& PrevState) override;
};

/// Announces what the step has turned up, and changes the scenery behind a fade: to the encounter, or back to the road.
class Ingame_Transition : public IngameState<eBattleState::Transition> {
public:
    void BeginState(const std::string& PrevState) override;
    void Update() override;

    float fTime = 0;  ///< Since the state began, then since the fade began.
    bool bFade = false;
    bool bEnd = false;
    bool bCoin = false;
};

using Ingame_Battle = IngameState<eBattleState::Battle>;
using Ingame_EggBattle = IngameState<eBattleState::EggBattle>;
using Ingame_Gift = IngameState<eBattleState::Gift>;
using Ingame_Result = IngameState<eBattleState::Result>;
