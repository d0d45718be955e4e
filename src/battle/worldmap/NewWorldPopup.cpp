/*
 * Fills the notice for one region and then opens it through the base popup. The labels and the
 * sprite bound in CreateUIObj are dereferenced unchecked, so the bindings must exist before the
 * notice is filled.
 */
#include "battle/worldmap/NewWorldPopup.h"

#include <fmt/format.h>

#include "battle/worldmap/Regions.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void NewWorldPopup::Declare(engine::Handlers<NewWorldPopup>& handlers) {
    handlers.Add("ExitPopup", &NewWorldPopup::ExitPopup);
}

void NewWorldPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "PopupBack/TitleLabel");
    Bind(mExplainLabel, "PopupBack/Explain");
    Bind(mIsland, "PopupBack/Island");
}

void NewWorldPopup::ShowNewWorldPopup(RegionType r) {
    mTitleLabel->SetKey("UI_Public_Open_NewArea");
    // A town place gives a null region and the first region a null text; neither may reach SetKey.
    if (const RegionInfo* region = FindRegion(r); region && region->openingText) {
        mExplainLabel->SetKey(region->openingText);
        // The picture's number is the enum's own value, so renumbering RegionType would also
        // change which tile is asked for.
        mIsland->SetSprite(fmt::format("Bg/WorldMap/WorldMapTile_{}", static_cast<int>(r)));
    }
    ShowPopup();
}
