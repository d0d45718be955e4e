#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "player/rewards/BoxRewardItem.h"

/// Who opens a box; each takes only certain kinds of item out of it.
enum class BoxOpener {
    Hatch,    ///< An egg, broken by hand or in an auto-hatch slot.
    Gift,     ///< The gift step of a run.
    UseItem,  ///< A box from the player's own list.
};

/// One thing that came out of a box.
struct BoxReward {
    int id = 0;
    int count = 0;
    ItemType type = ItemType::ItemType_None;

    bool operator==(const BoxReward&) const = default;
};

/// What one opening of a box drew.
struct BoxContents {
    /// Hands the player those of the rewards that this opener grants.
    void Grant() const;
    /// The rewards that the popup lists.
    std::vector<BoxReward> Shown() const;

    BoxOpener opener = BoxOpener::Hatch;
    /// Every entry of a bundle, rather than one drawn by weight.
    bool bBundle = false;
    std::vector<BoxReward> rewards;
};

/// Holds the reward tree of every box, and opens boxes.
class RandomBoxManager : public Utils::MonoSingleton<RandomBoxManager> {
public:
    /// Throws `TableError` for an id that is not in the box table.
    BoxRewardItem& GetBox(int boxId);
    /// Draws a box's rewards; nothing is granted until `BoxContents::Grant`.
    BoxContents Draw(int boxId, BoxOpener opener);

    /// One tree for each row of the box table, in its order.
    std::vector<BoxRewardItem> mBoxList;

    void Awake() override;
};
