/*
 * Sets the consent flag before the start and the tutorial data before the title is tapped, then
 * closes the window that opens in the town.
 */
#include "playtest/Town.h"

#include <algorithm>

#include "core/ui/Dialogs.h"
#include "player/User.h"

namespace playtest {

void StartInTown(Driver& game) {
    game.SetFlag("AccessTerms", "bConfirm");
    game.Start();
    game.Until("\"Touch To Start\"");
    std::ranges::fill(User::instance().mUserData.TutorialData, 1);
    game.Tap("Title/Screen");
    game.Until("GameUIWnd");
    // The stamp board opens on arrival.
    game.Wait(0.5);
    Dialogs::current().CloseUIWnd();
}

}  // namespace playtest
