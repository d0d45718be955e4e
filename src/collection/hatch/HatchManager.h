#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "data/GameEnums.h"

namespace engine {
class Sprite;
}
class HatchAllyMonster;

/// The hatch battle: the queue of picked eggs, the hit points of the one on show, and the team that beats on it.
class HatchManager : public Utils::MonoSingleton<HatchManager> {
public:
    static constexpr int maxHatchCount = 5;
    static constexpr int kNoEgg = -1;

    void AddEgg(int invenId);
    void RemoveEgg(int invenId);
    void ClearEgg();

    /// Keeps those of the two widgets that are given, and puts the head of the queue on show.
    void SpawnEgg(engine::Sprite* eggSprite, engine::Sprite* eggLine);
    void SetHatchEgg(int invenId);
    void SpawnAlly();
    void DeSpawnAlly();

    /// A team member's hit.
    void Damage(int damage);
    /// The player's hit.
    void Damage(DamageType eDamageType);
    /// Breaks the current egg and grants what it holds.
    void Die();
    /// Takes the head of the queue, which is the egg `invenId`, out of the queue and the inventory.
    void RemoveList(int invenId);

    /// Goes on after a reward: to the next egg, or back from the screen.
    void EnableEgg();
    /// Hides the broken egg.
    void DisableEgg();
    /// The screen has closed: no egg is current any more.
    void EndBattle();

    void AwakeSelf() override;

    /// The kind of slot that the egg grid is choosing an egg for.
    AutoHatchType eAutoHatchType = AutoHatchType::None;
    /// Indexes into the egg list, in the order picked.
    std::vector<int> invenHatchList;
    /// The team slots that are manned.
    std::vector<int> mAllyMonsterIndexList;
    std::vector<engine::Ref<HatchAllyMonster>> mAllyMonsterList;
    engine::Ref<engine::Sprite> mEggImg;
    engine::Ref<engine::Sprite> mEggLine;
    int currentEgg = kNoEgg;
    int rewardId = 0;
    int MaxHp = 0;
    int Hp = 0;
    int userTouchDamage = 0;
    int userSlideDamage = 0;
    int userShakeDamage = 0;
    /// The egg is broken and its reward is on the way.
    bool bDie = false;

private:
    bool CanBeHit() const;
    void TakeHit(int damage);
};
