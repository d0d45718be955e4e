#pragma once

#include "engine/scene/Component.h"

/// Lets its top-level object outlive scene loads.
class DontDestroy : public engine::Component {
public:
    void Awake() override { object().MakePersistent(); }
};
