#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct Picture;

/// Keeps a large picture in memory while its object is shown, so that the screen that needs it opens at once.
/// It draws nothing. Attribute: sprite.
class Preload : public Widget {
public:
    void Load(const Attributes& attributes) override;
    void Draw(Canvas& canvas) override;

private:
    const Picture* picture_ = nullptr;
};

}  // namespace engine
