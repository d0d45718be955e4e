#pragma once

#include <vector>

struct BoxContents;

/// What came out of an egg or a box, as the item-get popup lists it.
struct ShownReward {
    explicit ShownReward(const BoxContents& contents);

    /// Opens the popup, unless there is nothing to list.
    void Show() const;

    bool bBundle = false;  ///< Otherwise it is the one draw of a random box.
    std::vector<int> itemIds;
    std::vector<int> counts;
};
