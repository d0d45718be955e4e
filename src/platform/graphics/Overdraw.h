#pragma once

#include <vector>

#include "platform/graphics/FrameRecord.h"

namespace platform {

/// Marks the quads of `frame` that need not be drawn inside `area`: a quad drawn after each one decides every pixel
/// that it may touch there (see `RecordedQuad::hides`), so whatever it would draw is painted over. A card under an
/// opaque icon is left out this way. Leaving them all out gives the same picture: the last quad that decides a pixel
/// is never left out itself, and nothing after it that touches the pixel is either.
std::vector<bool> CoveredQuads(const FrameRecord& frame, const PixelRect& area);

}  // namespace platform
