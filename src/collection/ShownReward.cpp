/*
 * Copies the shown rewards into two parallel lists, so that Show can run later without the box's
 * contents.
 */
#include "collection/ShownReward.h"

#include "core/ui/Dialogs.h"
#include "player/rewards/RandomBoxManager.h"

ShownReward::ShownReward(const BoxContents& contents) : bBundle(contents.bBundle) {
    for (const BoxReward& shown : contents.Shown()) {
        itemIds.push_back(shown.id);
        counts.push_back(shown.count);
    }
}

void ShownReward::Show() const {
    if (itemIds.empty()) return;
    // A bundle uses the list form of the popup even when it holds one entry.
    if (bBundle) return Dialogs::current().ShowItemGetPopup(itemIds, counts, true, ItemGetPopupType::None);
    Dialogs::current().ShowItemGetPopup(itemIds.front(), counts.front(), true, ItemGetPopupType::None);
}
