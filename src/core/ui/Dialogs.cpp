/*
 * Looks the provider up at each call, so it follows the current world.
 */
#include "core/ui/Dialogs.h"

#include "engine/scene/World.h"

Dialogs& Dialogs::current() { return engine::World::current().Slot<Dialogs>(); }
