/*
 * Declares the town's registration call, with the registry only forward-declared to keep includes
 * light.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterTown(engine::Registry& registry);
