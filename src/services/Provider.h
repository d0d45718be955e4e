#pragma once

#include <stdexcept>

#include "engine/scene/World.h"

/// Who answers for an outside service in this world; throws when nobody was provided.
template <class Service>
Service& Provider(const engine::World& world) {
    Service* provider = world.Service<Service>();
    if (!provider) throw std::logic_error("nobody provides " + engine::ShortTypeName(typeid(Service)));
    return *provider;
}
