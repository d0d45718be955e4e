#pragma once

#include <vector>

#include "core/MonoSingleton.h"

/// The monsters picked for sale, their summed price, and the sale itself.
class SellManager : public Utils::MonoSingleton<SellManager> {
public:
    void Add(int invenId);
    void Remove(int invenId);
    /// Drops every pick.
    void Clear();
    /// Sells the picks, unless they are all the monsters that the player has.
    void Sell();

    void AwakeSelf() override;

    std::vector<int> sellInvenIdList;  ///< Indexes into the monster list, in the order picked.
    int mTotalPrice = 0;
};
