/*
 * Tells whether a quad could draw anything in a rectangle of the screen, erring towards yes.
 * ClearMap keeps one flag for each block of texels, which Add sets and Shows looks up. QuadTexels
 * works out once how device pixels map to texels, then turns each rectangle asked about into texel
 * bounds and passes them to its map.
 */
#include "platform/graphics/ClearMap.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Rounds up, so that a partial block at the right or bottom has a flag too: 20 texels across make
// (20 + 7) / 8 = 3 columns. Negative sizes count as zero and leave no blocks.
ClearMap::ClearMap(int width, int height)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mColumns((mWidth + kBlock - 1) / kBlock),
      mRows((mHeight + kBlock - 1) / kBlock),
      mShows(std::size_t(mColumns) * mRows, 0) {}

void ClearMap::Add(int left, int top, int width, std::span<const std::uint32_t> rows) {
    // Also keeps the division below from dividing by zero.
    if (width <= 0) return;
    const int height = int(rows.size() / width);
    for (int y = 0; y < height; ++y) {
        const int row = top + y;
        // The rows may hang over any side of the picture; what falls outside is skipped, since it
        // has no block.
        if (row < 0 || row >= mHeight) continue;
        const std::uint32_t* texel = rows.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int column = left + x;
            if (texel[x] != 0 && column >= 0 && column < mWidth) {
                // One texel that is not zero marks its whole block. Marks are never taken back, so
                // clear texels added over it later leave it showing.
                mShows[std::size_t(row / kBlock) * mColumns + column / kBlock] = 1;
            }
        }
    }
}

bool ClearMap::Shows(float left, float top, float right, float bottom) const {
    // Written as a negation so that a NaN bound, which fails every comparison, also answers false.
    if (!(left <= right && top <= bottom)) return false;
    // Filtering blends the texels either side of a sample, and the sample itself is found to within rounding.
    constexpr float kReach = 1.5f;
    const auto block = [](float texel, int count) {
        // Bounds beyond the picture fall to its edge blocks. With the reach, texels 8 to 14.6
        // become 6.5 to 16.1 and so look at blocks 0 to 2.
        return int(std::clamp<float>(std::floor(texel / kBlock), 0, float(count - 1)));
    };
    // Must come before the blocks are worked out: a count of zero would give the clamp an upper
    // limit of -1, below its lower one.
    if (mColumns == 0 || mRows == 0) return false;
    const int firstColumn = block(left - kReach, mColumns), lastColumn = block(right + kReach, mColumns);
    const int firstRow = block(top - kReach, mRows), lastRow = block(bottom + kReach, mRows);
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::uint8_t* shows = mShows.data() + std::size_t(row) * mColumns;
        if (std::any_of(shows + firstColumn, shows + lastColumn + 1, [](std::uint8_t at) { return at != 0; })) {
            return true;
        }
    }
    return false;
}

namespace {

struct Point {
    double x, y;
};

bool NearlyParallelogram(const Point (&p)[4]) {
    const double size = std::max({std::abs(p[0].x - p[2].x), std::abs(p[0].y - p[2].y), std::abs(p[1].x - p[3].x),
                                  std::abs(p[1].y - p[3].y), 1.0});
    const double tolerance = size * 1e-5;
    // The diagonals of a parallelogram share a midpoint, so opposite corners have equal sums.
    return std::abs(p[0].x + p[2].x - p[1].x - p[3].x) <= tolerance &&
           std::abs(p[0].y + p[2].y - p[1].y - p[3].y) <= tolerance;
}

}  // namespace

// The map is held by reference and has to outlive this object.
QuadTexels::QuadTexels(const ClearMap& map, std::span<const Vertex, 4> quad, float scale) : mMap(map) {
    Point screen[4], texel[4];
    for (int corner = 0; corner < 4; ++corner) {
        screen[corner] = {double(quad[corner].x) * scale, double(quad[corner].y) * scale};
        // As the renderer hands them to the driver.
        texel[corner] = {std::clamp(double(quad[corner].u), 0.0, 1.0) * map.width(),
                         std::clamp(double(quad[corner].v), 0.0, 1.0) * map.height()};
    }
    const Point along{screen[1].x - screen[0].x, screen[1].y - screen[0].y};
    const Point across{screen[3].x - screen[0].x, screen[3].y - screen[0].y};
    // The signed area of the quad on screen; near zero, the divisions below would blow up.
    const double determinant = along.x * across.y - along.y * across.x;
    if (!NearlyParallelogram(screen) || !NearlyParallelogram(texel) || std::abs(determinant) < 1e-6) {
        double minX = texel[0].x, maxX = minX, minY = texel[0].y, maxY = minY;
        for (const Point& point : texel) {
            minX = std::min(minX, point.x), maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y), maxY = std::max(maxY, point.y);
        }
        mShowsAnywhere = map.Shows(float(minX), float(minY), float(maxX), float(maxY));
        return;
    }
    // A device pixel's place in the quad, as fractions s and t along its sides, and from that its texel.
    const double sx = across.y / determinant, sy = -across.x / determinant;
    // The inverse of the matrix of the two sides. An upright quad 100 by 50 has determinant 5000,
    // so sx = 50 / 5000 = 0.01 and ty = 100 / 5000 = 0.02.
    const double tx = -along.y / determinant, ty = along.x / determinant;
    const Point sideS{texel[1].x - texel[0].x, texel[1].y - texel[0].y};
    const Point sideT{texel[3].x - texel[0].x, texel[3].y - texel[0].y};
    mXx = sx * sideS.x + tx * sideT.x, mXy = sx * sideS.y + tx * sideT.y;
    mYx = sy * sideS.x + ty * sideT.x, mYy = sy * sideS.y + ty * sideT.y;
    // Chosen so that the first corner on screen lands exactly on its own texel.
    mOriginX = texel[0].x - screen[0].x * mXx - screen[0].y * mYx;
    mOriginY = texel[0].y - screen[0].x * mXy - screen[0].y * mYy;
    mMapped = true;
}

bool QuadTexels::Shows(float left, float top, float right, float bottom) const {
    if (!mMapped) return mShowsAnywhere;
    // The texels of the rectangle's corners bound those of every pixel in it.
    const double fromLeft = mOriginX + left * mXx, fromRight = mOriginX + right * mXx;
    const double downTop = top * mYx, downBottom = bottom * mYx;
    // Each term depends on x or y alone, so the least sum is the sum of the least terms, even
    // where a mirrored or turned quad makes a factor negative.
    const double minX = std::min(fromLeft, fromRight) + std::min(downTop, downBottom);
    const double maxX = std::max(fromLeft, fromRight) + std::max(downTop, downBottom);
    const double fromLeftY = mOriginY + left * mXy, fromRightY = mOriginY + right * mXy;
    const double downTopY = top * mYy, downBottomY = bottom * mYy;
    const double minY = std::min(fromLeftY, fromRightY) + std::min(downTopY, downBottomY);
    const double maxY = std::max(fromLeftY, fromRightY) + std::max(downTopY, downBottomY);
    return mMap.Shows(float(minX), float(minY), float(maxX), float(maxY));
}

}  // namespace platform
