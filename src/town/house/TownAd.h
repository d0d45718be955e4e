#pragma once

#include "engine/scene/Registry.h"

/// A thing in the house that offers a rewarded video. The game keeps both of them hidden.
class TownAd : public engine::Component {
public:
    static void Declare(engine::Handlers<TownAd>& handlers);
    /// 0 is a box, 1 Vorna and 2 gold; any other type changes nothing.
    void ShowItem(int type);
    void ShowAd();

private:
    int adType = 0;
};
