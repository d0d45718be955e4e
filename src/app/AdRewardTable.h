#pragma once

namespace engine {
class World;
}

/// Has each reward that an ad earns handed out by the floor that owns it.
void WireAdRewards(engine::World& world);
