#pragma once

#include "collection/CollectionTypes.h"

struct Monster_InvenData;

/// How a monster grows next: by levels up to the cap, then by evolving, and in its last form by transcending.
UpgradeType NextGrowth(const Monster_InvenData& monster);

/// Opens the room of an owned monster's next growth.
void OpenGrowthRoom(int invenId);

/// The share of the exp for the next level that a monster has gathered; 0 when it needs none.
float ExpShare(const Monster_InvenData& monster);
/// "Next level: 120".
std::string NextLevelText(const Monster_InvenData& monster);
