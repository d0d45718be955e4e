/*
 * Gives the player's walkers of the current region to a fixed pool of TownMonster children, filled
 * from the front, and keeps those children in drawing order. AwakeSelf gathers the pool before the
 * first spawn. SpawnAll goes on from mCount, so DespawnAll has to run first whenever the list or
 * the region has changed.
 */
#include "town/house/TownMonsterManager.h"

#include <algorithm>

#include "player/User.h"
#include "town/house/TownMonster.h"

void TownMonsterManager::AwakeSelf() {
    for (TownMonster* walker : object().GetComponentsInChildren<TownMonster>()) {
        walker->CreateUIObj();
        mWalkers.emplace_back(walker);
    }
    SpawnAll();
}

void TownMonsterManager::SpawnAll() {
    const User& user = User::instance();
    for (const Walk_InvenData& entry : user.mWalkInvenList) {
        // Once the pool is used up, further walkers are passed over.
        if (entry.regionType != user.GetRegion() || mCount == mWalkers.size()) continue;
        const Monster_InvenData& monster = user.mMonsterInvenList.at(entry.invenId);
        mWalkers[mCount++]->Spawn(entry.invenId, monster.Id, monster.bHasAni);
    }
}

void TownMonsterManager::DespawnAll() {
    while (mCount > 0) mWalkers[--mCount]->Despawn();
}

void TownMonsterManager::MonsterRemoved(int invenId) {
    for (const engine::Ref<TownMonster>& walker : mWalkers) {
        // The ids are indexes into the monster inventory: when 3 leaves, the monster at 5 moves to
        // 4.
        if (walker->monsterInvenId > invenId) --walker->monsterInvenId;
    }
}

// Those lower on the screen are nearer, and so draw later.
void TownMonsterManager::Update() {
    std::vector<engine::GameObject*> shown;
    for (const auto& walker : object().children()) {
        if (walker->activeSelf()) shown.push_back(walker.get());
    }
    const auto nearness = [](const engine::GameObject* walker) { return -walker->position.y; };
    if (std::ranges::is_sorted(shown, {}, nearness)) return;
    std::ranges::stable_sort(shown, {}, nearness);
    // Sending each to the end in turn leaves them in sorted order.
    for (engine::GameObject* walker : shown) walker->SetAsLastSibling();
}
