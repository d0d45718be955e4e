/*
 * Looks up the world on each call, so the answer follows it.
 */
#include "player/PlayerServices.h"

#include "engine/scene/World.h"

PlayerServices& PlayerServices::current() { return engine::World::current().Slot<PlayerServices>(); }
