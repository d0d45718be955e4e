/*
 * Swaps the factories of two registered component types for counting subclasses, so that scenes
 * built afterwards tally damage in the world's DamageLedger. The run loop raises a flag around its
 * own update, and the monster reads it on each hit to choose who gets the credit.
 */
#include "playtest/autoplay/Ledger.h"

#include <algorithm>

#include "battle/combat/Monster.h"
#include "battle/run/IngameManager.h"
#include "engine/scene/Registry.h"

namespace playtest {
namespace {

class CountedRun final : public IngameManager {
public:
    void Update() override {
        DamageLedger& ledger = world().Slot<DamageLedger>();
        ledger.playerStriking = true;
        IngameManager::Update();
        ledger.playerStriking = false;
    }
};

class CountedMonster final : public Monster {
public:
    void Damage(StrongType eStrongType, DamageType eAttackType, int damage, float criDamage, bool bCritical,
                bool bSkill) override {
        // Both readings are clamped at zero, which leaves overkill out: a hit of 50 on 30 health
        // counts as 30 even if mHp ends at -20.
        const int before = std::max(mHp, 0);
        Monster::Damage(eStrongType, eAttackType, damage, criDamage, bCritical, bSkill);
        const long lost = std::max(before - std::max(mHp, 0), 0);
        DamageLedger& ledger = world().Slot<DamageLedger>();
        (ledger.playerStriking ? ledger.player : ledger.team) += lost;
        // Already counted in `player` above, so this is a share of it and not a third side.
        if (ledger.playerStriking && eAttackType == DamageType::Touch) ledger.touches += lost;
    }
};

/// Scene files name the game's classes; the counted ones take their place under the same names, keeping the
/// handlers that the scene's buttons call.
template <class Counted>
void Replace(engine::World& world, std::string_view name) {
    const engine::ComponentType* type = world.registry().Find(name);
    if (!type) throw std::logic_error(std::string("no component type ") + std::string(name));
    const_cast<engine::ComponentType*>(type)->create = []() -> std::unique_ptr<engine::Component> {
        return std::make_unique<Counted>();
    };
}

}  // namespace

void KeepDamageLedger(engine::World& world) {
    Replace<CountedRun>(world, "IngameManager");
    Replace<CountedMonster>(world, "Monster");
}

}  // namespace playtest
