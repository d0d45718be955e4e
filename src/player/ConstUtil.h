#pragma once

// The namespace `ConstUtil` holds the game's rule lookups. They keep no state, and throw a `TableError` for an id
// whose row is missing unless they name a default.

#include "player/rules/Candidates.h"
#include "player/rules/Formats.h"
#include "player/rules/Lookups.h"
#include "player/rules/Profile.h"
#include "player/rules/Sprites.h"
#include "player/rules/Teams.h"
#include "player/rules/Texts.h"
