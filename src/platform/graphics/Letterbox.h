#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"

namespace platform {

/// Where the layout lies in a window: as large as fits, in the middle, on whole pixels.
struct Letterbox {
    int x = 0, y = 0, width = kLayoutWidth, height = kLayoutHeight;
    float scale = 1;

    static Letterbox Fit(int windowWidth, int windowHeight) {
        const float scale =
            std::min(float(std::max(windowWidth, 1)) / kLayoutWidth, float(std::max(windowHeight, 1)) / kLayoutHeight);
        const int width = std::lround(kLayoutWidth * scale);
        const int height = std::lround(kLayoutHeight * scale);
        return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height, scale};
    }
};

}  // namespace platform
