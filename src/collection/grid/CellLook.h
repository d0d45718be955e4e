#pragma once

#include <optional>
#include <string>

#include "collection/CollectionTypes.h"
#include "collection/info/MonsterFace.h"
#include "engine/Color.h"

/// A word on a cell, whose colour the cell's outline takes.
struct CellTag {
    const char* key;
    engine::Color color;
};

/// What one cell shows.
struct CellLook {
    std::optional<FaceLook> face;  ///< None on an empty cell.
    int count = 1;                 ///< Shown unless it is 1.
    bool picked = false;
    std::optional<CellTag> state;   ///< In a team, or out walking.
    std::optional<CellTag> growth;  ///< Ready to evolve or to transcend.
    // Set where its team or its walk rules the monster out, so that the cell takes no taps.
    bool bEquip = false;
    bool bWalk = false;
};

/// The look of entry `index` of the list that `kind` shows; an index outside that list gives an empty cell.
CellLook DescribeCell(InventoryShowType kind, int index);

/// Whether the entry is among the picks of that kind of list: eggs to hatch, monsters to feed, sell or walk.
bool IsPicked(InventoryShowType kind, int index);
