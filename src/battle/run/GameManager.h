#pragma once

#include "battle/run/RunPhases.h"
#include "core/MonoSingleton.h"

class IngameManager;

/// What the current run has gathered, and the way to its controller and back home.
class GameManager : public Utils::MonoSingleton<GameManager> {
public:
    /// The state that last handed over to a transition or a result.
    void SetPreviousState(eBattleState state) { previousState = state; }
    eBattleState GetPreviousState() const { return previousState; }

    /// Revives the team in the running battle; nothing when there is none.
    void Revival(bool bAd);
    void ReturnHouse();

    int mGetEggCount = 0;
    int mGetMonsterCount = 0;
    int mGetItemCount = 0;
    engine::Ref<IngameManager> mIngameManager;

private:
    eBattleState previousState = eBattleState::Idle;
};
