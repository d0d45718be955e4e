#include "platform/graphics/Overdraw.h"

#include <algorithm>

namespace platform {
namespace {

/// Covers are filed by the bands of rows that they cross, so that a quad is only held against those that cross its
/// top row, which any cover that holds it must.
constexpr int kBandRows = 32;
/// Past this many covers in a band, only a larger one takes the place of the smallest: the rest are still drawn.
constexpr std::size_t kMostCoversInBand = 32;

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

std::vector<bool> CoveredQuads(const FrameRecord& frame, const PixelRect& area) {
    const std::vector<RecordedQuad>& quads = frame.quads();
    std::vector<bool> covered(quads.size());
    if (area.empty()) return covered;
    const auto band = [&](int row) { return std::size_t((row - area.top) / kBandRows); };
    std::vector<std::vector<PixelRect>> bands(band(area.bottom - 1) + 1);
    // From the front of the frame to its back, so that only quads drawn later can cover.
    for (std::size_t index = quads.size(); index-- > 0;) {
        const RecordedQuad& quad = quads[index];
        const PixelRect reach = quad.bounds.Intersection(area);
        if (reach.empty()) continue;
        covered[index] =
            std::ranges::any_of(bands[band(reach.top)], [&](const PixelRect& cover) { return Holds(cover, reach); });
        const PixelRect hides = quad.hides.Intersection(area);
        if (covered[index] || hides.empty()) continue;
        for (std::size_t at = band(hides.top); at <= band(hides.bottom - 1); ++at) {
            std::vector<PixelRect>& covers = bands[at];
            if (covers.size() < kMostCoversInBand) {
                covers.push_back(hides);
                continue;
            }
            const auto smallest = std::ranges::min_element(covers, {}, &PixelRect::area);
            if (smallest->area() < hides.area()) *smallest = hides;
        }
    }
    return covered;
}

}  // namespace platform
