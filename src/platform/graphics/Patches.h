#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/Renderer.h"
#include "platform/graphics/Image.h"

namespace platform {

/// A rectangle of a picture in which something shows, in fractions of the picture.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// Cuts a picture into patches, leaving out where it is clear. A software rasteriser pays for every pixel of a quad,
/// and twice for one that it must blend, so a large picture is drawn patch by patch. The opaque patches come first.
std::vector<Patch> FindPatches(const Image& image);

/// Finds the same patches in a picture that is read a band of rows at a time, keeping only the rows that a row of
/// tiles still needs.
class PatchFinder {
public:
    PatchFinder(int width, int height) : mWidth(width), mHeight(height) {}

    /// The rows that follow those added before, `mWidth` pixels each.
    void Add(std::span<const std::uint32_t> rows);
    std::vector<Patch> Finish();

private:
    void AddTileRow();

    int mWidth, mHeight;
    /// Rows from `mFirstRow` on; a row of tiles looks at one row above and one below its own.
    std::vector<std::uint32_t> mRows;
    int mFirstRow = 0;
    int mTileTop = 0;
    std::vector<Patch> mPatches;
};

/// The part of a quad that shows `area`; the quad shows a whole picture, from its top left corner clockwise.
std::array<Vertex, 4> CutQuad(std::span<const Vertex, 4> quad, const Rect& area);

}  // namespace platform
