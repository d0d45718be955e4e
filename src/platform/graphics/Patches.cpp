#include "platform/graphics/Patches.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTile = 32;

enum class Cover { Clear, Mixed, Opaque };

/// A tile's neighbouring pixels count too, because filtering reaches them.
Cover CoverOf(const Image& image, int left, int top) {
    std::uint32_t any = 0;
    std::uint32_t all = ~0u;
    for (int y = std::max(top - 1, 0); y < std::min(top + kTile + 1, image.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kTile + 1, image.width); ++x) {
            any |= image.At(x, y);
            all &= image.At(x, y);
        }
    }
    return any == 0 ? Cover::Clear : all >> 24 == 255 ? Cover::Opaque : Cover::Mixed;
}

}  // namespace

std::vector<Patch> FindPatches(const Image& image) {
    std::vector<Patch> patches;
    const auto across = [&](int x) { return float(std::min(x, image.width)) / image.width; };
    const auto down = [&](int y) { return float(std::min(y, image.height)) / image.height; };
    for (int top = 0; top < image.height; top += kTile) {
        Cover last = Cover::Clear;
        for (int left = 0; left < image.width; left += kTile) {
            const Cover cover = CoverOf(image, left, top);
            if (cover != Cover::Clear && cover != last) {
                patches.push_back(
                    {{across(left), down(top), 0, down(top + kTile) - down(top)}, cover == Cover::Opaque});
            }
            if (cover != Cover::Clear) patches.back().area.w = across(left + kTile) - patches.back().area.x;
            last = cover;
        }
    }
    std::ranges::stable_partition(patches, &Patch::opaque);
    return patches;
}

std::array<Vertex, 4> CutQuad(std::span<const Vertex, 4> quad, const Rect& area) {
    const auto at = [&](float u, float v) {
        return Vertex{quad[0].x + (quad[1].x - quad[0].x) * u + (quad[3].x - quad[0].x) * v,
                      quad[0].y + (quad[1].y - quad[0].y) * u + (quad[3].y - quad[0].y) * v, u, v, quad[0].color};
    };
    return {at(area.x, area.y), at(area.x + area.w, area.y), at(area.x + area.w, area.y + area.h),
            at(area.x, area.y + area.h)};
}

}  // namespace platform
