#pragma once

namespace Ns_Upgrade {

/// One ingredient of the recipe that an upgrade room shows.
struct MaterialItem {
    int id = 0;              ///< A material or a monster.
    int count = 0;           ///< How many the recipe uses up.
    bool bShortAge = false;  ///< The player holds fewer than that.
};

}  // namespace Ns_Upgrade
