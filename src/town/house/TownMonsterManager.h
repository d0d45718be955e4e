#pragma once

#include <vector>

#include "core/MonoSingleton.h"

class TownMonster;

/// Shows the monsters that walk where the player is, on the `TownMonster`s below it.
class TownMonsterManager : public Utils::MonoSingleton<TownMonsterManager> {
public:
    void AwakeSelf() override;
    void SpawnAll();
    void DespawnAll();
    /// Keeps each walker on its monster when another leaves the list.
    void MonsterRemoved(int invenId);
    void Update() override;

private:
    std::vector<engine::Ref<TownMonster>> mWalkers;
    std::size_t mCount = 0;  ///< So many from the front are in use.
};
