#pragma once

#include <array>

#include "platform/Renderer.h"

namespace support {

/// The corners of an upright quad over `at`, showing the whole picture, tinted `color`, clockwise from the top left.
inline std::array<platform::Vertex, 4> UprightCorners(const platform::Rect& at, platform::Rgba color) {
    return {{{at.x, at.y, 0, 0, color},
             {at.x + at.w, at.y, 1, 0, color},
             {at.x + at.w, at.y + at.h, 1, 1, color},
             {at.x, at.y + at.h, 0, 1, color}}};
}

}  // namespace support
