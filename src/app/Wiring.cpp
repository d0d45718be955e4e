#include "app/Wiring.h"

#include "battle/Components.h"
#include "app/StartUp.h"
#include "app/TitleSceneManager.h"
#include "core/Components.h"
#include "core/SceneChangeManager.h"
#include "services/AnalyticsMgr.h"
#include "services/Components.h"
#include "services/GameServiceMgr.h"
#include "services/LocalServices.h"

namespace {

void RegisterComponents(engine::Registry& registry) {
    RegisterCore(registry);
    RegisterServices(registry);
    RegisterBattle(registry);
    registry.Add<TitleSceneManager>();
}

}  // namespace

void WireGame(engine::World& world) {
    RegisterComponents(world.registry());
    ProvideLocalServices(world);
    world.Slot<SceneFlow>().booted.Connect([] { GameServiceMgr::instance().Initialize(); });
    world.Slot<SceneFlow>().prologueEnded.Connect([] { AnalyticsMgr::instance().FirstTimeExperience("prologue_complete"); });
    WireStartUp(world);
    WireArrivals(world);
}

void StartGame(engine::World& world) {
    WireGame(world);
    world.LoadScene("BootScene");
}
