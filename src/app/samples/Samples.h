#pragma once

namespace engine {
class World;
}

/// Makes a new world the service test screens', and shows their menu.
void StartSamples(engine::World& world);
