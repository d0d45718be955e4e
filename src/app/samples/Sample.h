#pragma once

#include <string>

#include "engine/scene/World.h"
#include "platform/Device.h"

/// Base of the screens on which a developer tries one outside service by hand.
class Sample : public engine::Component {
protected:
    void Log(const std::string& line) const { world().device().system.Log(line); }
};
