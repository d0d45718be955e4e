#include "platform/graphics/Coverage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kSolid = 255;

int At(const GlyphBitmap& bitmap, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return inside ? bitmap.coverage[y * bitmap.width + x] : 0;
}

bool IsInterior(const GlyphBitmap& bitmap, int x, int y) {
    return std::min({At(bitmap, x - 1, y), At(bitmap, x + 1, y), At(bitmap, x, y - 1), At(bitmap, x, y + 1)}) == kSolid;
}

/// For each pixel of a square round a disc, how far inside the disc's rim it lies, in units of coverage.
std::vector<int> DiscDepths(int radius) {
    std::vector<int> depths;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) depths.push_back(int((radius - std::hypot(x, y)) * kSolid));
    }
    return depths;
}

}  // namespace

GlyphBitmap Trimmed(const GlyphBitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (At(bitmap, x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right == 0) return {};

    GlyphBitmap trimmed{bitmap.left + left, bitmap.top + top, right - left, bottom - top, {}};
    for (int y = top; y < bottom; ++y) {
        const auto row = bitmap.coverage.begin() + y * bitmap.width;
        trimmed.coverage.insert(trimmed.coverage.end(), row + left, row + right);
    }
    return trimmed;
}

GlyphBitmap Dilated(const GlyphBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.coverage.empty()) return bitmap;
    const int span = 2 * radius + 1;
    const std::vector<int> disc = DiscDepths(radius);
    GlyphBitmap grown{bitmap.left - radius, bitmap.top - radius, bitmap.width + span - 1, bitmap.height + span - 1, {}};
    grown.coverage.resize(grown.width * grown.height);

    // A pixel's coverage says how far the edge reaches into it, so adding it to the depth keeps the rim smooth.
    const auto stampDisc = [&](int left, int top, int coverage) {
        for (int y = 0; y < span; ++y) {
            std::uint8_t* row = &grown.coverage[(top + y) * grown.width + left];
            const int* depths = &disc[y * span];
            for (int x = 0; x < span; ++x) row[x] = std::clamp<int>(depths[x] + coverage, row[x], kSolid);
        }
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (IsInterior(bitmap, x, y)) {
                grown.coverage[(y + radius) * grown.width + x + radius] = kSolid;
            } else if (const int coverage = At(bitmap, x, y)) {
                stampDisc(x, y, coverage);
            }
        }
    }
    return grown;
}

}  // namespace platform
