/*
 * Runs the hatch battle over a queue of indexes into the player's egg list. `SpawnEgg` puts the
 * head of the queue on show, and hits from the team and the player meet in `TakeHit`. The hit that
 * empties `Hp` leads to `Die`, which removes the egg, grants its reward and starts the birth
 * effect. `EnableEgg` then brings the next egg or leaves the screen. Between those two steps
 * `bDie` is set and hits are ignored.
 */
#include "collection/hatch/HatchManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/effects/EffectManager.h"
#include "collection/CollectionHost.h"
#include "collection/hatch/EggReward.h"
#include "collection/hatch/HatchAllyMonster.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/GameServiceMgr.h"

namespace {

constexpr int kBlockWidth = 850;
constexpr engine::Vec2 kBlockPosition{0, -460};

}  // namespace

void HatchManager::AwakeSelf() {
    // The members are only timers, shown through the team slots, so they need nothing from a scene.
    engine::GameObject& list = object().AddChild("HatchAllyMonsterList");
    for (int n = 0; n < kTeamSize; ++n) {
        engine::GameObject& member = list.AddChild(fmt::format("HatchAllyMonster ({})", n));
        mAllyMonsterList.emplace_back(&member.AddComponent<HatchAllyMonster>());
    }
    DeSpawnAlly();
    bLoad = true;
}

void HatchManager::AddEgg(int invenId) { invenHatchList.push_back(invenId); }

void HatchManager::RemoveEgg(int invenId) { std::erase(invenHatchList, invenId); }

void HatchManager::ClearEgg() { invenHatchList.clear(); }

// A null widget leaves the one kept earlier in place. With an empty queue the current egg stays as
// it is.
void HatchManager::SpawnEgg(engine::Sprite* eggSprite, engine::Sprite* eggLine) {
    if (eggSprite) mEggImg = eggSprite;
    if (eggLine) mEggLine = eggLine;
    if (!invenHatchList.empty()) SetHatchEgg(invenHatchList.front());
}

void HatchManager::SetHatchEgg(int invenId) {
    const Egg_InvenData& egg = User::instance().mEggInvenList.at(invenId);
    bDie = false;
    userTouchDamage = ConstUtil::GetUserTouchPower();
    userSlideDamage = ConstUtil::GetUserSwipePower();
    userShakeDamage = ConstUtil::GetUserShakePower();
    currentEgg = invenId;
    MaxHp = ConstUtil::GetEggMaxHp(egg.Id);
    // The record keeps damage from earlier battles, so a half-broken egg resumes where it was. The
    // cap matters when the record exceeds the maximum: 500 stored against 300 gives 300.
    Hp = std::min(MaxHp, egg.Hp);

    mEggImg->SetSprite(ConstUtil::GetEggSprite(egg.Id));
    mEggLine->SetSprite(ConstUtil::GetEggLineSprite(egg.Id));
    mEggImg->object().Restart();
    CollectionHost& host = CollectionHost::current();
    host.RefreshEggUI(invenHatchList);
    host.SetBlock(ConstUtil::GetBlockSpriteName(egg.Id, true), kBlockWidth, kBlockPosition);
    host.UpdateHpGauge();
}

void HatchManager::SpawnAlly() {
    DeSpawnAlly();
    for (int n = 0; n < std::ssize(mAllyMonsterList); ++n) {
        const int invenId = ConstUtil::GetTeamInvenId(n);
        // Skipped slots leave gaps in the index list: with slots 0 and 2 manned it holds {0, 2}.
        if (invenId == kEmptySlot) continue;
        mAllyMonsterIndexList.push_back(n);
        mAllyMonsterList[n]->Spawn(n, invenId);
        CollectionHost::current().TeamMonsterSetting(n, *mAllyMonsterList[n]);
    }
}

void HatchManager::DeSpawnAlly() {
    mAllyMonsterIndexList.clear();
    for (const auto& member : mAllyMonsterList) member->DeSpawn();
}

// `TakeHit` and `Die` index the egg list with `currentEgg` unchecked and rely on this test.
bool HatchManager::CanBeHit() const { return !bDie && IsIndexOf(User::instance().mEggInvenList, currentEgg); }

void HatchManager::Damage(int damage) {
    if (!CanBeHit()) return;
    CollectionHost::current().ShowHatchEggHitAni();
    TakeHit(damage);
}

void HatchManager::Damage(DamageType eDamageType) {
    if (!CanBeHit()) return;
    switch (eDamageType) {
        case DamageType::Touch:
            return TakeHit(userTouchDamage);
        case DamageType::Slide:
            return TakeHit(userSlideDamage);
        case DamageType::Shake:
            return TakeHit(userShakeDamage);
        case DamageType::UseItem:
            // A hit of zero takes nothing off, but it refreshes the gauge and breaks an egg that
            // has no hit points left.
            return TakeHit(0);
    }
}

void HatchManager::TakeHit(int damage) {
    if (Hp > 0) {
        EffectManager::instance().ShowDamage(damage, DamageValueType::Normal);
        Hp = std::max(Hp - damage, 0);
        // Writing the rest back to the record lets the damage outlast this battle. With 30 left, a
        // hit of 50 stores 0, not -20.
        User::instance().mEggInvenList[currentEgg].Hp = Hp;
    }
    CollectionHost::current().UpdateHpGauge();
    if (Hp <= 0) Die();
}

void HatchManager::Die() {
    if (!CanBeHit()) return;
    GameServiceMgr::Instance()->Achievement(GameServiceIds::achievement_2, GameServiceIds::kComplete);
    bDie = true;
    DeSpawnAlly();
    // The id has to be read before `RemoveList`, after which `currentEgg` points at a different
    // egg or past the end.
    const int eggId = User::instance().mEggInvenList[currentEgg].Id;
    rewardId = Tables().mQuimboTable.Require(eggId).RewardItemID;
    // The egg goes before `GrantEggReward` saves, so the save holds the reward without the egg.
    RemoveList(currentEgg);
    const ShownReward reward = GrantEggReward(eggId);

    CollectionHost& host = CollectionHost::current();
    host.RefreshEggUI(invenHatchList);
    if (reward.itemIds.empty()) {
        // Closing the popup is what brings the next egg, so there has to be one.
        host.ShowQuimboBirthEffect(true, rewardId, 1);
    } else if (!reward.bBundle) {
        host.ShowQuimboBirthEffect(true, reward.itemIds.front(), reward.counts.front());
    } else {
        host.ShowQuimboBirthEffect(true, reward.itemIds, reward.counts);
    }
}

// Erasing an egg moves all later ones down by one, so queued indexes above it must follow. With a
// queue of {2, 5, 1}, removing 2 leaves {4, 1}.
void HatchManager::RemoveList(int invenId) {
    std::vector<Egg_InvenData>& eggs = User::instance().mEggInvenList;
    if (IsIndexOf(eggs, invenId)) eggs.erase(eggs.begin() + invenId);
    if (!invenHatchList.empty()) invenHatchList.erase(invenHatchList.begin());
    for (int& queued : invenHatchList) {
        if (queued > invenId) --queued;
    }
}

void HatchManager::EnableEgg() {
    // The player may have left the screen while the egg was bursting; its reward then leads nowhere.
    if (!bDie) return;
    if (invenHatchList.empty()) {
        // This clears `bDie`, so a repeated call of `EnableEgg` returns at once.
        EndBattle();
        CollectionHost::current().BackButton(false);
    } else {
        SetHatchEgg(invenHatchList.front());
        SpawnAlly();
    }
}

void HatchManager::DisableEgg() {
    // Once the next egg is on show `bDie` is false again, and a late call leaves that egg visible.
    if (bDie) mEggImg->SetActive(false);
}

void HatchManager::EndBattle() {
    bDie = false;
    currentEgg = kNoEgg;
    DeSpawnAlly();
    CollectionHost::current().ShowQuimboBirthEffect(false, 0, 0);
}
