#include "collection/RemoveMonsters.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "player/User.h"

void RemoveMonsters(std::vector<int> invenIds) {
    // From the top down, so that each removal leaves the remaining indexes valid.
    std::ranges::sort(invenIds, std::greater());
    for (const int invenId : invenIds) {
        User::instance().SellMonster(invenId);
        CollectionHost::current().OnMonsterRemoved(invenId);
    }
}
