#include "app/Wiring.h"

#include "core/Components.h"
#include "core/SceneChangeManager.h"

namespace {

void RegisterComponents(engine::Registry& registry) { RegisterCore(registry); }

}  // namespace

void WireGame(engine::World& world) { RegisterComponents(world.registry()); }

void StartGame(engine::World& world) {
    WireGame(world);
    world.LoadScene("BootScene");
}
