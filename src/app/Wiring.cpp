/*
 * Joins the separate parts of the game into one world. WireGame registers the components, provides
 * the local services and connects handlers to the signals in the world's slots, so that battle and
 * scene flow reach the town's windows through signals. StartGame does this wiring first and then
 * loads the boot scene, whose signals would otherwise find no handler.
 */
#include "app/Wiring.h"

#include "app/AdRewardTable.h"
#include "app/StartUp.h"
#include "app/TitleSceneManager.h"
#include "battle/BattleSignals.h"
#include "battle/Components.h"
#include "collection/Components.h"
#include "collection/hatch/HatchManager.h"
#include "core/Components.h"
#include "core/flow/SceneChangeManager.h"
#include "services/AnalyticsMgr.h"
#include "services/Components.h"
#include "services/GameServiceMgr.h"
#include "services/LocalServices.h"
#include "town/Components.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"

namespace {

void RegisterComponents(engine::Registry& registry) {
    RegisterCore(registry);
    RegisterServices(registry);
    RegisterBattle(registry);
    RegisterCollection(registry);
    RegisterTown(registry);
    registry.Add<TitleSceneManager>();
}

// Each handler looks up its window or manager when the signal fires, not here, so the wiring can
// run before a scene has made them.
void WireTown(engine::World& world) {
    world.Slot<SceneFlow>().consentNeeded.Connect([] { PopupUIWnd::instance().ShowAcessTermsPopup(); });
    BattleSignals& battle = world.Slot<BattleSignals>();
    battle.clearHubBackdrop.Connect([] { PopupUIWnd::instance().SetBackGround("background_white", engine::kClear); });
    battle.worldMapClosed.Connect([] { MainUIWnd::instance().ShowWnd(true); });
    battle.hatchRewardClosed.Connect([] { HatchManager::instance().EnableEgg(); });
}

}  // namespace

void WireGame(engine::World& world) {
    RegisterComponents(world.registry());
    ProvideLocalServices(world);
    // WireStartUp connects a second handler to this same signal, which reads the tables.
    world.Slot<SceneFlow>().booted.Connect([] { GameServiceMgr::instance().Initialize(); });
    world.Slot<SceneFlow>().prologueEnded.Connect(
        [] { AnalyticsMgr::instance().FirstTimeExperience("prologue_complete"); });
    WireAdRewards(world);
    WireStartUp(world);
    WireArrivals(world);
    WireTown(world);
}

void StartGame(engine::World& world) {
    WireGame(world);
    world.LoadScene("BootScene");
}
