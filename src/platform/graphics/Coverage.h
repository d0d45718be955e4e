#pragma once

#include "platform/Fonts.h"

namespace platform {

/// The same shape without its empty rows and columns.
GlyphBitmap Trimmed(const GlyphBitmap& bitmap);
/// The shape grown by `radius` pixels in every direction, with round, smooth corners.
GlyphBitmap Dilated(const GlyphBitmap& bitmap, int radius);

}  // namespace platform
