#pragma once

#include "core/FSM_State.h"

class Monster_FSM;

enum class eMonsterState { Idle, Attack, Hit, Die, Run, Rage };

/// A combatant's state is only a mark: the combatant's own frame step reads it and acts.
template <eMonsterState Id>
class MonsterState : public FSM_State<Monster_FSM, eMonsterState> {
public:
    eMonsterState StateID() const override { return Id; }
};

using Monster_Idle = MonsterState<eMonsterState::Idle>;
using Monster_Attack = MonsterState<eMonsterState::Attack>;
using Monster_Hit = MonsterState<eMonsterState::Hit>;
using Monster_Die = MonsterState<eMonsterState::Die>;
using Monster_Run = MonsterState<eMonsterState::Run>;
using Monster_Rage = MonsterState<eMonsterState::Rage>;
