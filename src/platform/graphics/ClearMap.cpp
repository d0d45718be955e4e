#include "platform/graphics/ClearMap.h"

#include <algorithm>
#include <cmath>

namespace platform {

ClearMap::ClearMap(int width, int height)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mColumns((mWidth + kBlock - 1) / kBlock),
      mRows((mHeight + kBlock - 1) / kBlock),
      mShows(std::size_t(mColumns) * mRows, 0) {}

void ClearMap::Add(int left, int top, int width, std::span<const std::uint32_t> rows) {
    if (width <= 0) return;
    const int height = int(rows.size() / width);
    for (int y = 0; y < height; ++y) {
        const int row = top + y;
        if (row < 0 || row >= mHeight) continue;
        const std::uint32_t* texel = rows.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int column = left + x;
            if (texel[x] != 0 && column >= 0 && column < mWidth) {
                mShows[std::size_t(row / kBlock) * mColumns + column / kBlock] = 1;
            }
        }
    }
}

bool ClearMap::Shows(float left, float top, float right, float bottom) const {
    if (!(left <= right && top <= bottom)) return false;
    // Filtering blends the texels either side of a sample, and the sample itself is found to within rounding.
    constexpr float kReach = 1.5f;
    const auto block = [](float texel, int count) {
        return int(std::clamp<float>(std::floor(texel / kBlock), 0, float(count - 1)));
    };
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
    return std::abs(p[0].x + p[2].x - p[1].x - p[3].x) <= tolerance &&
           std::abs(p[0].y + p[2].y - p[1].y - p[3].y) <= tolerance;
}

}  // namespace

bool QuadShows(const ClearMap& map, std::span<const Vertex, 4> quad, float scale, float left, float top, float right,
               float bottom) {
    Point screen[4], texel[4];
    for (int corner = 0; corner < 4; ++corner) {
        screen[corner] = {double(quad[corner].x) * scale, double(quad[corner].y) * scale};
        // As the renderer hands them to the driver.
        texel[corner] = {std::clamp(double(quad[corner].u), 0.0, 1.0) * map.width(),
                         std::clamp(double(quad[corner].v), 0.0, 1.0) * map.height()};
    }
    const auto bounds = [&map](const Point* points, int count) {
        double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
        for (int i = 1; i < count; ++i) {
            minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
            minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
        }
        return map.Shows(float(minX), float(minY), float(maxX), float(maxY));
    };
    const Point along{screen[1].x - screen[0].x, screen[1].y - screen[0].y};
    const Point across{screen[3].x - screen[0].x, screen[3].y - screen[0].y};
    const double determinant = along.x * across.y - along.y * across.x;
    if (!NearlyParallelogram(screen) || !NearlyParallelogram(texel) || std::abs(determinant) < 1e-6) {
        return bounds(texel, 4);
    }
    // Each device pixel's place in the quad, as fractions along its sides, and from that its texel.
    Point reached[4];
    const Point corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        const double dx = corners[i].x - screen[0].x, dy = corners[i].y - screen[0].y;
        const double s = (dx * across.y - dy * across.x) / determinant;
        const double t = (along.x * dy - along.y * dx) / determinant;
        reached[i] = {texel[0].x + s * (texel[1].x - texel[0].x) + t * (texel[3].x - texel[0].x),
                      texel[0].y + s * (texel[1].y - texel[0].y) + t * (texel[3].y - texel[0].y)};
    }
    return bounds(reached, 4);
}

}  // namespace platform
