#pragma once

// The helpers for scene objects that are in daily use. The rest of `GUtil` is in helpers/, by subject.
#include "core/helpers/Lookup.h"
#include "core/helpers/Objects.h"
#include "core/helpers/Prefabs.h"
