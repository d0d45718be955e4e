#pragma once

/// The states of a run; `None` is never entered.
enum class eBattleState { Idle, Explore, Transition, Battle, None, EggBattle, Gift, Result };

/// What a step turns up; `None` is gold.
enum class ExploreType { None, Egg, Monster, GiftBox };
