/*
 * Shows the hatch queue as a row of egg icons, drawn from a fixed set that is bound once and
 * switched on or off at each refresh.
 */
#include "collection/hatch/EggListPopup.h"

#include <fmt/format.h>

#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"

void EggListPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mGrid, "Grid");
    for (std::size_t i = 0; i < eggIconArray.size(); ++i) {
        Bind(eggIconArray[i], fmt::format("Grid/EggIcon ({})", i));
        eggIconArray[i]->SetActive(false);
    }
}

void EggListPopup::RefleshEggList(const std::vector<int>& queue) {
    CreateUIObj();
    const std::vector<Egg_InvenData>& eggs = User::instance().mEggInvenList;
    // A queue of {4, 1} puts eggs 4 and 1 on the first two icons and hides the rest.
    for (std::size_t i = 0; i < eggIconArray.size(); ++i) {
        const bool queued = i < queue.size();
        eggIconArray[i]->SetActive(queued);
        if (queued) eggIconArray[i]->SetSprite(ConstUtil::GetEggIconSprite(eggs.at(queue[i]).Id));
    }
    mGrid->Reposition();
}
