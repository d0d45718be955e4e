#pragma once

#include "engine/scene/Attributes.h"
#include "engine/scene/Component.h"

/// The number that a button hands to its handler. Attribute: value.
class IData : public engine::Component {
public:
    int _iData = 0;

    int iData() const { return _iData; }
    void Load(const engine::Attributes& attributes) override { attributes.Read("value", _iData); }
};
