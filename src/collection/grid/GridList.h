#pragma once

#include <optional>
#include <vector>

#include "collection/CollectionTypes.h"

/// What a grid lists in one mode.
struct GridList {
    /// The "12/50" of the title.
    struct Count {
        int held;
        int capacity;
    };

    /// Into the player's monsters, eggs or materials, or into the book; in the order shown.
    std::vector<int> indexes;
    /// The cells before the first entry: team picking starts with its take-out cell.
    int startIndex = 0;
    /// The slots that the player owns, where more can be bought: the cells from here on are locked.
    std::optional<int> openInvenCount;
    std::optional<Count> titleCount;
};

/// `sortKey` numbers an order of the mode's family; a `reverse` of -1 turns it round.
GridList BuildGridList(InventoryShowType mode, int sortKey, int reverse);

/// What one cell stands for.
struct GridCell {
    InventoryShowType kind = InventoryShowType::Blank;
    int index = 0;
    bool locked = false;

    bool operator==(const GridCell&) const = default;
};

GridCell CellAt(const GridList& list, InventoryShowType mode, int cellNumber);
