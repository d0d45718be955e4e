#pragma once

#include "engine/scene/Component.h"

/// A place for data that belongs to no player; there is none yet.
struct GameData {
    static void Save() {}
    static void Load() {}
};

/// A component that does nothing.
class NewBehaviourScript : public engine::Component {};
