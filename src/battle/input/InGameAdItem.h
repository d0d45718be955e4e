#pragma once

#include "engine/scene/Component.h"

/// The place for an ad offer on the battlefield, where the game makes none.
class InGameAdItem : public engine::Component {
public:
    void ShowItem(bool /*bShow*/) {}
    void ShowAd() {}
};
