/*
 * Declares the call that registers the services' components.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterServices(engine::Registry& registry);
