/*
 * Holds the arithmetic of raising monsters: the exp that a fed monster brings, level-ups,
 * evolution, transcendence, and the counting and spending of ingredients. The functions that
 * change something work on the record or stacks handed to them and leave saving to the caller.
 * RecipeMonsters and OwnedForRecipe read the player's lists from User instead and change nothing
 * there.
 */
#include "collection/growth/GrowthRules.h"

#include <algorithm>
#include <array>

#include "data/DesignerConfig.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

float TypeBonus(MonsterType target, MonsterType material) {
    // An equal type is settled before the strong and weak relation is looked up; a pair with
    // neither relation adds 0.
    if (target == material) return DesignerConfig::Value(ConfigRow::SameTypeExpFactor);
    switch (ConstUtil::GetStrongType(target, material)) {
        case StrongType::Strong:
            return DesignerConfig::Value(ConfigRow::StrongTypeExpFactor);
        case StrongType::Week:
            return DesignerConfig::Value(ConfigRow::WeakTypeExpFactor);
        default:
            return 0;
    }
}

}  // namespace

int SuppliedExp(const Monster_InvenData& target, const Monster_InvenData& material, float decoBonus) {
    const int supply = material.MonsterSupplyExp;
    // Each share is cut to a whole number by itself: a supply of 50 with two shares of 0.15 gives
    // 50 + 7 + 7 = 64, not 65.
    const auto share = [supply](float factor) { return static_cast<int>(factor * static_cast<float>(supply)); };
    const float typeBonus = TypeBonus(ConstUtil::GetMonsterType(target.Id), ConstUtil::GetMonsterType(material.Id));
    return supply + share(typeBonus) + share(decoBonus);
}

std::vector<Monster_InvenData> FeedExp(Monster_InvenData& monster, int exp) {
    monster.AddExp(exp);
    std::vector steps{monster};
    while (monster.Lv < MaxLevel::MonsterMaxLevel && monster.Exp >= monster.MonsterNeedExp) {
        // With 130 exp against a need of 100, 30 is carried over. The loop then tests again, so
        // one feeding can pay for several levels.
        const int excess = monster.Exp - monster.MonsterNeedExp;
        monster.Exp = 0;
        monster.LevelUp();
        if (monster.Lv < MaxLevel::MonsterMaxLevel) monster.AddExp(excess);
        steps.push_back(monster);
    }
    monster.LoadTableData();
    // The last step was copied before LoadTableData, so it is copied again to match the monster
    // that the caller keeps.
    steps.back() = monster;
    return steps;
}

void Evolve(Monster_InvenData& monster) {
    monster.Id = ConstUtil::GetMonsterId(monster.species, monster.evolution + 1);
    monster.Lv = 1;
    monster.Exp = 0;
    // Loaded last, once the new Id and level 1 are in place; the Id itself is worked out from the
    // old evolution.
    monster.LoadTableData();
}

void Transcend(Monster_InvenData& monster, engine::Random& random) {
    const std::array stats{&monster.MaxHp, &monster.TouchPower, &monster.SwipePower, &monster.ShakePower};
    int& stat = *stats[random.Range(0, static_cast<int>(stats.size()))];
    stat = SaturatingAdd(stat, 1);
    monster.TranscendenceLv = SaturatingAdd(monster.TranscendenceLv, 1);
}

void TakeFromStacks(std::vector<Material_InvenData>& stacks, int itemId, int count) {
    while (count > 0) {
        const auto smallest = std::ranges::min_element(stacks, {}, [itemId](const Material_InvenData& stack) {
            // False sorts before true, so stacks of the wanted item come first, and the smallest
            // count leads among them. Taking 4 from stacks of 5 and 2 uses up the 2, then leaves 3
            // of the 5.
            return std::pair(stack.Id != itemId, stack.Count);
        });
        // If another item comes out first, the wanted one has run out, and the rest of the count
        // goes untaken.
        if (smallest == stacks.end() || smallest->Id != itemId) break;
        const int taken = std::min(count, smallest->Count);
        count -= taken;
        smallest->Count -= taken;
        if (smallest->Count == 0) stacks.erase(smallest);
    }
    // Erasing moves the later stacks up, so InvenNum is set again to match each position.
    for (int position = 0; Material_InvenData & stack : stacks) stack.InvenNum = position++;
}

std::vector<int> RecipeMonsters(int monsterId, int targetInvenId) {
    const std::vector<Monster_InvenData>& monsters = User::instance().mMonsterInvenList;
    std::vector<int> invenIds = ConstUtil::GetMaterialMonsterList(targetInvenId);
    std::erase_if(invenIds, [&](int invenId) { return monsters[invenId].Id != monsterId; });
    // A stable sort keeps monsters of equal level in the order that GetMaterialMonsterList gave.
    std::ranges::stable_sort(invenIds, {}, [&](int invenId) { return monsters[invenId].Lv; });
    return invenIds;
}

int OwnedForRecipe(int itemId, int targetInvenId) {
    const ItemType type = ConstUtil::GetItemType(itemId);
    // Counts through RecipeMonsters, so the number shown agrees with the monsters that the recipe
    // may use.
    if (type == ItemType::ItemType_Monster) return static_cast<int>(RecipeMonsters(itemId, targetInvenId).size());
    if (type != ItemType::ItemType_Material) return 0;
    int owned = 0;
    for (const Material_InvenData& stack : User::instance().mMaterialInvenList) {
        if (stack.Id == itemId) owned = SaturatingAdd(owned, stack.Count);
    }
    return owned;
}
