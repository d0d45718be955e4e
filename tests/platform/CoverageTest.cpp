/*
 * Checks the outline routine Dilated against a slow, plain version that stamps a disc for each
 * pixel. Both are run on random blots, on two tiny shapes made by hand and on letters rasterized
 * from the device's fonts. Position, size and every pixel must agree exactly, so a faster way of
 * growing shapes may not change even the rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/graphics/Coverage.h"
#include "platform/virtual/VirtualDevice.h"

namespace platform {
namespace {

constexpr int kSolid = 255;

/// Outlines as plainly as they can be: every pixel that the shape touches, short of its inside, stamps a whole disc,
/// deeper by the pixel's coverage; a pixel whose four neighbours are solid is solid.
GlyphBitmap StampedOutline(const GlyphBitmap& bitmap, int radius) {
    const int span = 2 * radius + 1;
    // The result is wider and higher by twice the radius, and its corner moves out by the radius,
    // so the shape keeps its place.
    GlyphBitmap grown{bitmap.left - radius, bitmap.top - radius, bitmap.width + span - 1, bitmap.height + span - 1, {}};
    grown.coverage.resize(grown.width * grown.height);
    // Pixels outside the bitmap read as blank, so one on the border is not taken for an inside
    // pixel.
    const auto at = [&bitmap](int x, int y) {
        return x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height ? 0 : bitmap.coverage[y * bitmap.width + x];
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Looks at the neighbours and not at the pixel itself, which is how a blank pinhole
            // between solid pixels gets filled.
            const bool interior = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == kSolid;
            const int coverage = at(x, y);
            if (interior) {
                grown.coverage[(y + radius) * grown.width + x + radius] = kSolid;
                continue;
            }
            if (coverage == 0) continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    std::uint8_t& pixel = grown.coverage[(y + radius + dy) * grown.width + x + radius + dx];
                    const int depth = int((radius - std::hypot(dx, dy)) * kSolid);
                    // The pixel's present value is the lower bound, so overlapping discs keep the
                    // stronger one and a negative depth changes nothing. With radius 4 and
                    // coverage 90, distance 3 gives 255 + 90, cut to 255; distance 4 gives 90;
                    // distance 5 gives -165 and leaves the pixel alone.
                    pixel = std::clamp<int>(depth + coverage, pixel, kSolid);
                }
            }
        }
    }
    return grown;
}

void ExpectSame(const GlyphBitmap& expected, const GlyphBitmap& actual, const std::string& what) {
    EXPECT_EQ(std::tie(expected.left, expected.top, expected.width, expected.height),
              std::tie(actual.left, actual.top, actual.width, actual.height))
        << what;
    // The position reported is an index into the rows laid end to end; divided by the width it
    // gives the row, with the column as remainder.
    const auto [wrong, _] = std::ranges::mismatch(expected.coverage, actual.coverage);
    EXPECT_EQ(wrong, expected.coverage.end())
        << what << ": first differs at " << (wrong - expected.coverage.begin()) << " of " << expected.coverage.size();
}

/// Blots of every coverage, with pinholes and lone specks, as no font draws but any could.
GlyphBitmap Blots(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    GlyphBitmap bitmap{3, -height, width, height, std::vector<std::uint8_t>(width * height)};
    for (int blot = 0; blot < 6; ++blot) {
        const int cx = int(random() % width), cy = int(random() % height), r = 1 + int(random() % 8);
        for (int y = std::max(0, cy - r); y < std::min(height, cy + r + 1); ++y) {
            for (int x = std::max(0, cx - r); x < std::min(width, cx + r + 1); ++x) {
                const double depth = r - std::hypot(x - cx, y - cy);
                // Coverage fades over the outermost pixel: a depth of 0.5 gives 127. A later blot
                // overwrites an earlier one, so its faint rim can cut through solid ground.
                if (depth > 0) bitmap.coverage[y * width + x] = std::uint8_t(std::min(1.0, depth) * kSolid);
            }
        }
    }
    // A speck may be 0 as well, which makes a pinhole where it falls inside a blot.
    for (int speck = 0; speck < 10; ++speck) bitmap.coverage[random() % bitmap.coverage.size()] = random() % 256;
    return bitmap;
}

TEST(Outline, GrowsEveryShapeAsStampingDiscsWould) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        // Widths run from 5 to 34 and heights from 4 to 36, so the larger radii also meet shapes
        // smaller than themselves.
        const GlyphBitmap bitmap = Blots(5 + seed % 30, 4 + seed * 7 % 33, seed);
        for (const int radius : {1, 2, 3, 5, 8, 13}) {
            ExpectSame(StampedOutline(bitmap, radius), Dilated(bitmap, radius),
                       "seed " + std::to_string(seed) + ", radius " + std::to_string(radius));
        }
    }
    // A blank pixel inside solid ones is filled, and a single pixel grows into a disc.
    GlyphBitmap pinhole{0, 0, 3, 3, {255, 255, 255, 255, 0, 255, 255, 255, 255}};
    GlyphBitmap speck{0, 0, 1, 1, {90}};
    for (const GlyphBitmap& bitmap : {pinhole, speck}) ExpectSame(StampedOutline(bitmap, 4), Dilated(bitmap, 4), "");
    // The 3 by 3 shape has grown to 5 by 5, and index 12 is its middle, where the pinhole was.
    EXPECT_EQ(Dilated(pinhole, 1).coverage[2 * 5 + 2], kSolid);
}

TEST(Outline, GrowsTheGameLettersAsStampingDiscsWould) {
    VirtualDevice device;
    // Small and large, thin and thick rims, round and square letters of both faces and both scripts.
    const struct {
        Face face;
        char32_t character;
        int pixels, radius;
    } cases[] = {{Face::Heading, U'L', 215, 34}, {Face::Heading, U'e', 152, 24}, {Face::Heading, U'!', 107, 10},
                 {Face::Heading, U'S', 36, 4},   {Face::Body, U'g', 21, 1},      {Face::Body, U'알', 40, 3},
                 {Face::Heading, U'뷁', 90, 17}, {Face::Heading, U'0', 85, 11}};
    for (const auto& [face, character, pixels, radius] : cases) {
        const GlyphBitmap bitmap = device.fonts.Rasterize(face, character, pixels, 0);
        // Stops here on an empty bitmap, since comparing two outlines of nothing would prove
        // nothing.
        ASSERT_FALSE(bitmap.coverage.empty()) << int(character);
        ExpectSame(StampedOutline(bitmap, radius), Dilated(bitmap, radius), std::to_string(int(character)));
    }
}

}  // namespace
}  // namespace platform
