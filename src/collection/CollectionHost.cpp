/*
 * Finds the host among the current world's services and throws if there is none, so callers can
 * use the reference unchecked.
 */
#include "collection/CollectionHost.h"

#include <stdexcept>

#include "engine/scene/World.h"

CollectionHost& CollectionHost::current() {
    CollectionHost* host = engine::World::current().Service<CollectionHost>();
    if (!host) throw std::logic_error("the collection's screens have no host");
    return *host;
}
