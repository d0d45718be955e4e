#pragma once

namespace engine {
class World;
}

/// Sets the order in which the managers load, and gives labels and sound the player's language and switches.
void WireStartUp(engine::World& world);
/// Sets what happens on leaving a scene and on arriving in the town or in a run.
void WireArrivals(engine::World& world);
