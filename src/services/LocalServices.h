#pragma once

namespace engine {
class World;
}

/// Gives the world a provider of every outside service, none of which needs an account or a network, and connects the
/// player's state to the managers. `World::Provide` puts another provider in the place of any of them.
void ProvideLocalServices(engine::World& world);
