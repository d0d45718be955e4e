#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Starts a stopped game and leaves it in the town, with every tutorial seen and no screen open.
void StartInTown(Driver& game);

}  // namespace playtest
