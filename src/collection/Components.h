/*
 * Declares the single call that registers the collection's components.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterCollection(engine::Registry& registry);
