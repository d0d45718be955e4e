#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

/// Where a picture holds nothing at all, in blocks of texels. A clear texel, premultiplied, is zero in every channel:
/// blended normally or added, it leaves what lies beneath exactly as it was, so a quad draws nothing where it samples
/// only clear texels.
class ClearMap {
public:
    static constexpr int kBlock = 8;

    /// A picture of this size that is clear everywhere, until something is added.
    ClearMap(int width, int height);

    /// Marks where `rows`, `width` texels each, placed with their top left texel at (left, top), hold anything.
    void Add(int left, int top, int width, std::span<const std::uint32_t> rows);
    /// Whether anything may show within these texels, or a texel beyond them that filtering reaches.
    bool Shows(float left, float top, float right, float bottom) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }

private:
    int mWidth, mHeight, mColumns, mRows;
    std::vector<std::uint8_t> mShows;
};

/// What a quad samples of a picture of `map`'s size, with corners in layout pixels `scale` device pixels each.
class QuadTexels {
public:
    QuadTexels(const ClearMap& map, std::span<const Vertex, 4> quad, float scale);

    /// Whether it may sample anything but clear texels for the device pixels in this rectangle. A quad whose corners
    /// are not those of a parallelogram, on screen or in the picture, is asked of the whole part of the picture that it
    /// shows.
    bool Shows(float left, float top, float right, float bottom) const;

private:
    const ClearMap& mMap;
    /// Only when the quad is a parallelogram: the device pixel at (x, y) samples about the texel at
    /// (mOriginX + x * mXx + y * mYx, mOriginY + x * mXy + y * mYy).
    bool mMapped = false;
    double mOriginX = 0, mOriginY = 0, mXx = 0, mXy = 0, mYx = 0, mYy = 0;
    /// Otherwise, the same answer everywhere.
    bool mShowsAnywhere = true;
};

}  // namespace platform
