#pragma once

namespace engine {
class World;
}

/// Makes a new world the game's: registers every component and connects the floors to one another.
void WireGame(engine::World& world);
/// `WireGame`, then the boot scene.
void StartGame(engine::World& world);
