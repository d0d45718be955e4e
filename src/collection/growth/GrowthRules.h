#pragma once

#include <vector>

#include "engine/Random.h"
#include "player/Limits.h"
#include "player/records/InvenEntries.h"
#include "player/records/Monster_InvenData.h"

/// The exp that `material` brings: its own, a share more by how its type relates to the target's, and the share
/// `decoBonus`.
int SuppliedExp(const Monster_InvenData& target, const Monster_InvenData& material, float decoBonus);

/// Adds exp and takes every level that it pays for; what is left at the cap is lost.
/// Gives the monster as it was after the exp and after each level.
std::vector<Monster_InvenData> FeedExp(Monster_InvenData& monster, int exp);

/// Turns the monster into its next form at level 1. It keeps its stats until its next level.
void Evolve(Monster_InvenData& monster);

/// One transcendence level, and one point on a stat drawn at random.
void Transcend(Monster_InvenData& monster, engine::Random& random);

/// Takes `count` of a material, from its smallest stack first, and drops the stacks that it empties.
void TakeFromStacks(std::vector<Material_InvenData>& stacks, int itemId, int count);

/// The player's monsters of that form which a recipe for the target may use up, lowest level first.
std::vector<int> RecipeMonsters(int monsterId, int targetInvenId);

/// How many of an ingredient the player can put into a recipe for the target.
int OwnedForRecipe(int itemId, int targetInvenId);
