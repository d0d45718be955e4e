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

/// Whether `quad`, drawn from a picture of `map`'s size with corners in layout pixels `scale` device pixels each, may
/// sample anything but clear texels for the device pixels in `area`. A quad whose corners are not those of a
/// parallelogram, on screen or in the picture, is asked of the whole part of the picture that it shows.
bool QuadShows(const ClearMap& map, std::span<const Vertex, 4> quad, float scale, float left, float top, float right,
               float bottom);

}  // namespace platform
