/*
 * Runs the world map, where the player picks a region for the next run. `CreateUIObj` binds the
 * parts and sets up both popups, and `Show` opens or closes the map, redraws which regions are
 * unlocked and, on opening, announces a newly reached one. Picking a region stores it in `User`
 * and opens the difficulty popup on top. The back button undoes these layers one at a time.
 */
#include "battle/worldmap/DungeonSelectUIWnd.h"

#include <fmt/format.h>

#include <ranges>

#include "battle/BattleSignals.h"
#include "battle/worldmap/DifficultyPopup.h"
#include "battle/worldmap/NewWorldPopup.h"
#include "core/IData.h"
#include "core/SoundManager.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Device.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

// A rank equal to the region's limit already opens it.
bool IsOpen(const RegionInfo& region) {
    return DesignerConfig::Value(region.unlockRank) <= static_cast<float>(ConstUtil::GetUserRank());
}

}  // namespace

void DungeonSelectUIWnd::Declare(engine::Handlers<DungeonSelectUIWnd>& handlers) {
    handlers.Add("DungeonButton", &DungeonSelectUIWnd::DungeonButton);
    handlers.Add("DungeonBackButton", &DungeonSelectUIWnd::DungeonBackButton);
    handlers.Add("ButtonPress", &DungeonSelectUIWnd::ButtonPress);
}

void DungeonSelectUIWnd::Load(const engine::Attributes& attributes) {
    attributes.Read("openColor", unLockColor);
    attributes.Read("openOutline", unLockOutlineColor);
    attributes.Read("lockedColor", LockColor);
    attributes.Read("lockedOutline", LockOutlineColor);
}

void DungeonSelectUIWnd::AwakeSelf() {
    CreateUIObj();
    SetActive(false);
}

void DungeonSelectUIWnd::CreateUIObj() {
    // `mGo` is set just below and so marks the set-up as done; a second call changes nothing.
    if (mGo) return;
    mGo = &object();
    Bind(backObj, "Back");
    Bind(bgObject, "BgObject");
    Bind(dungeonButton, "DungeonButton");
    Bind(dungeonBackButton, "DungeonBackButton");
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        // Regions count from 0 here and from 1 in the scene, so region 0 is "WorldMapTile_1" with
        // "Button_1" below it.
        const std::string tile = fmt::format("BgObject/WorldTile/WorldMapTile_{}", i + 1);
        const std::string button = fmt::format("{}/Button_{}", tile, i + 1);
        Bind(mTile[i], tile);
        Bind(mapButton[i], button);
        Bind(buttonLabel[i], button + "/Label");
        buttonLabel[i]->SetKey(kRegions[i].mapName);
    }
    Bind(mDifficultyPopup);
    Bind(mNewWorldPopup);
    mDifficultyPopup->CreateUIObj();
    mNewWorldPopup->CreateUIObj();
}

void DungeonSelectUIWnd::Show(bool bShow) {
    if (bShow) {
        Dialogs::current().CloseUIWnd();
        Dialogs::current().ShowTutorial(static_cast<int>(TutorialType::Tutorial_Dungeon));
        AnnounceNewRegion();
    }
    // Done on closing as well as on opening, so the locks follow the player's rank at each call.
    SetDungeonLock();
    SetPartsActive(bShow);
}

void DungeonSelectUIWnd::AnnounceNewRegion() {
    // The first region is left out and never announced. The rest are searched from the far end, so
    // a player whose rank opens two regions at once hears only of the farther one.
    const auto farthestFirst = kRegions | std::views::drop(1) | std::views::reverse;
    const auto region = std::ranges::find_if(farthestFirst, IsOpen);
    if (region == farthestFirst.end()) return;

    platform::Store& store = world().device().store;
    const std::string flag = fmt::format("NewWorldLv_{}", static_cast<int>(region->type));
    // The flag is kept in the device's store, one for each region, and a missing one reads as
    // "False". Once it is "True", later openings of the map stay quiet about that region.
    if (store.GetString(flag, "False") != "False") return;
    mNewWorldPopup->ShowNewWorldPopup(region->type);
    store.SetString(flag, "True");
}

void DungeonSelectUIWnd::SetDungeonLock() {
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        const bool open = IsOpen(kRegions[i]);
        // The tile itself shows only for an open region, while the name button stays visible and
        // just changes its look.
        mTile[i]->SetActive(open);
        mapButton[i]->SetSprite(open ? "worldmap_name_bg_1" : "worldmap_name_bg_2");
        buttonLabel[i]->color = open ? unLockColor : LockColor;
        buttonLabel[i]->look.outline.color = open ? unLockOutlineColor : LockOutlineColor;
    }
}

void DungeonSelectUIWnd::SetPartsActive(bool active) {
    // `mGo` is this window's own object, so the window goes with its parts. The popups are not in
    // the list, which is why `CloseAll` closes the difficulty popup by itself.
    for (const auto& part : {mGo, backObj, bgObject, dungeonButton, dungeonBackButton}) part->SetActive(active);
}

void DungeonSelectUIWnd::CloseAll() {
    CloseDifficultyPoup();
    SetPartsActive(false);
}

void DungeonSelectUIWnd::DungeonButton(IData& idata) {
    // Without hearts the press does nothing, and the stored region stays as it was.
    if (ConstUtil::GetUserHeart() <= 0) return;
    // `MapManager::SetMap` reads this region when the run begins.
    User::instance().SetDungeon(idata.iData());
    ShowmDifficultyPopup();
}

void DungeonSelectUIWnd::ShowmDifficultyPopup() { mDifficultyPopup->ShowPopup(); }

void DungeonSelectUIWnd::CloseDifficultyPoup() { mDifficultyPopup->ClosePopup(); }

void DungeonSelectUIWnd::DungeonBackButton() {
    // Each press closes just the topmost layer: the new world popup, then the difficulty popup,
    // then the map. Only closing the map emits `worldMapClosed`.
    if (mNewWorldPopup->object().activeSelf()) return mNewWorldPopup->ExitPopup();
    if (mDifficultyPopup->object().activeSelf()) return CloseDifficultyPoup();
    Show(false);
    BattleSignals::current().worldMapClosed.Emit();
}

void DungeonSelectUIWnd::ButtonPress() { SoundManager::instance().PlaySFX("Button"); }
