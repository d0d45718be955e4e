/*
 * Fills one popup with the boxes of a single incubator kind. The type handed to `ShowPopup` picks
 * the title and the emblem and is passed on to each box, so the same widgets serve either kind.
 */
#include "collection/hatch/AutoHatchPopup.h"

#include <fmt/format.h>

#include "collection/CollectionHost.h"
#include "collection/hatch/AutoHatch.h"
#include "collection/hatch/AutoHatchBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/records/InvenEntries.h"

void AutoHatchPopup::Declare(engine::Handlers<AutoHatchPopup>& handlers) {
    handlers.Add("ExitPopup", &AutoHatchPopup::ExitPopup);
}

void AutoHatchPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "Top/TitleLabel");
    Bind(mEmblem, "Emblem/Icon");
    for (int n = 0; n < kAutoHatchSlotsPerType; ++n) {
        Bind(mHatchBoxes[n], fmt::format("bg/Grid/HatchBox ({})", n));
        mHatchBoxes[n]->CreateUIObj();
    }
}

void AutoHatchPopup::ShowPopup(AutoHatchType type) {
    // The title, emblem and boxes are dereferenced below, so they have to be bound first, even if
    // the popup has not been shown yet.
    CreateUIObj();
    mTitleLabel->SetKey(type == AutoHatchType::OldHatch ? "UseItem_AutoHatch_01" : "UseItem_AutoHatch_02");
    mEmblem->SetSprite(ConstUtil::GetItemSprite(AutoHatchItemId(type)));
    for (int n = 0; n < kAutoHatchSlotsPerType; ++n) mHatchBoxes[n]->SetBox(n, type);
    ShowPopup();
}

void AutoHatchPopup::ExitPopup() { CollectionHost::current().CloseUIWnd(); }
