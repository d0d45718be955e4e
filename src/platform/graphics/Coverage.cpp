#include "platform/graphics/Coverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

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

/// Marks a pixel that is no edge of the shape: deep enough below nothing that no disc's depth lifts it.
constexpr int kNoEdge = std::numeric_limits<int>::min() / 2;
constexpr int kFar = std::numeric_limits<int>::max();

/// The pixels of a square round a disc, nearest first, with how far inside the disc's rim each lies, in units of
/// coverage. Those too far out to add anything to a pixel's coverage are left out.
struct Disc {
    std::vector<int> xs, ys, squared, depths;
    /// The deepest of the pixels from each on.
    std::vector<int> deepestFrom;
    /// The first pixel at least as far out as each squared distance.
    std::vector<std::size_t> firstAt;
    /// Up to this squared distance, every pixel lies so deep that any coverage at all fills the pixel at its centre.
    int fillsUpTo = -1;

    explicit Disc(int radius) {
        struct Spot {
            int x, y, squared, depth;
        };
        std::vector<Spot> spots;
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                const int depth = int((radius - std::hypot(x, y)) * kSolid);
                if (depth + kSolid > 0) spots.push_back({x, y, x * x + y * y, depth});
            }
        }
        std::ranges::stable_sort(spots, {}, &Spot::squared);
        for (const Spot& spot : spots) {
            xs.push_back(spot.x);
            ys.push_back(spot.y);
            squared.push_back(spot.squared);
            depths.push_back(spot.depth);
        }
        deepestFrom = depths;
        for (std::size_t at = deepestFrom.size() - 1; at-- > 0;) {
            deepestFrom[at] = std::max(deepestFrom[at], deepestFrom[at + 1]);
        }
        firstAt.assign(squared.back() + 2, squared.size());
        for (std::size_t at = squared.size(); at-- > 0;) firstAt[squared[at]] = at;
        for (std::size_t at = firstAt.size() - 1; at-- > 0;) firstAt[at] = std::min(firstAt[at], firstAt[at + 1]);
        for (std::size_t at = 0; at < spots.size() && depths[at] + 1 >= kSolid; ++at) {
            if (at + 1 == spots.size() || squared[at + 1] != squared[at]) fillsUpTo = squared[at];
        }
    }

    /// The same disc, made once for each radius on each thread.
    static const Disc& Of(int radius) {
        thread_local std::unordered_map<int, Disc> discs;
        return discs.try_emplace(radius, radius).first->second;
    }

    std::size_t From(int distance) const {
        return std::size_t(distance) < firstAt.size() ? firstAt[distance] : squared.size();
    }
};

/// Where the parabolas of two columns meet, as a fraction, so that comparing two such points is exact.
struct Meeting {
    std::int64_t over, under;
    bool operator<=(const Meeting& other) const { return over * other.under <= other.over * under; }
};

/// For each pixel of a picture, the squared distance to the nearest one that `isSite` names, or kFar beyond `most`;
/// exact, a column and then a row at a time.
template <class IsSite>
std::vector<int> SquaredDistances(int width, int height, int most, IsSite isSite) {
    // Down each column, the distance to the nearest site above or below.
    std::vector<int> columns(std::size_t(width) * height, kFar);
    std::vector<int> last(width, -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isSite(x, y)) last[x] = y;
            if (last[x] >= 0) columns[std::size_t(y) * width + x] = y - last[x];
        }
    }
    last.assign(width, -1);
    for (int y = height; y-- > 0;) {
        for (int x = 0; x < width; ++x) {
            if (isSite(x, y)) last[x] = y;
            int& distance = columns[std::size_t(y) * width + x];
            if (last[x] >= 0) distance = std::min(distance, last[x] - y);
        }
    }

    // Along each row, the lowest of the parabolas (x - column)^2 + distance^2 of the columns near enough to count.
    std::vector<int> squared(columns.size(), kFar);
    std::vector<int> sites(width);
    std::vector<Meeting> starts(width);
    std::vector<std::int64_t> heights(width);
    for (int y = 0; y < height; ++y) {
        const int* row = &columns[std::size_t(y) * width];
        int count = 0;
        for (int x = 0; x < width; ++x) {
            if (row[x] == kFar || std::int64_t(row[x]) * row[x] > most) continue;
            heights[x] = std::int64_t(row[x]) * row[x];
            const auto meet = [&](int from) {
                return Meeting{heights[x] + std::int64_t(x) * x - heights[from] - std::int64_t(from) * from,
                               2 * std::int64_t(x - from)};
            };
            while (count > 0 && meet(sites[count - 1]) <= starts[count - 1]) --count;
            starts[count] = count == 0 ? Meeting{-1, 0} : meet(sites[count - 1]);
            sites[count++] = x;
        }
        for (int x = 0, at = 0; count > 0 && x < width; ++x) {
            while (at + 1 < count && starts[at + 1] <= Meeting{x, 1}) ++at;
            const std::int64_t across = x - sites[at];
            const std::int64_t distance = across * across + heights[sites[at]];
            if (distance <= most) squared[std::size_t(y) * width + x] = int(distance);
        }
    }
    return squared;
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
    GlyphBitmap grown{
        bitmap.left - radius, bitmap.top - radius, bitmap.width + 2 * radius, bitmap.height + 2 * radius, {}};
    grown.coverage.resize(std::size_t(grown.width) * grown.height);

    // The coverage of the shape's edge pixels, with room round it for a whole disc from any pixel of the grown shape.
    const int pitch = grown.width + 2 * radius;
    std::vector<int> edges(std::size_t(pitch) * (grown.height + 2 * radius), kNoEdge);
    const auto edgeAt = [&](int x, int y) { return std::size_t(y + 2 * radius) * pitch + x + 2 * radius; };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Even a blank pixel is filled when all round it is.
            if (IsInterior(bitmap, x, y)) {
                grown.coverage[std::size_t(y + radius) * grown.width + x + radius] = kSolid;
            } else if (const int coverage = bitmap.coverage[y * bitmap.width + x]) {
                edges[edgeAt(x, y)] = coverage;
            }
        }
    }
    const Disc& disc = Disc::Of(radius);
    std::vector<std::ptrdiff_t> steps(disc.xs.size());
    for (std::size_t at = 0; at < steps.size(); ++at) steps[at] = std::ptrdiff_t(disc.ys[at]) * pitch + disc.xs[at];
    const std::vector<int> nearest =
        SquaredDistances(grown.width, grown.height, disc.squared.back(),
                         [&](int x, int y) { return edges[edgeAt(x - radius, y - radius)] != kNoEdge; });

    // Each pixel is as deep as the deepest that the disc of an edge pixel reaches into it, where the edge pixel's
    // coverage adds to the depth so that the rim stays smooth. The disc is walked from the nearest edge pixel
    // outwards, only while something deeper could still lie further out.
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            std::uint8_t& pixel = grown.coverage[std::size_t(y) * grown.width + x];
            if (pixel == kSolid) continue;
            const int distance = nearest[std::size_t(y) * grown.width + x];
            if (distance <= disc.fillsUpTo) {
                pixel = kSolid;
                continue;
            }
            const int* const here = &edges[edgeAt(x - radius, y - radius)];
            int deepest = 0;
            for (std::size_t at = disc.From(distance); at < disc.depths.size(); ++at) {
                if (deepest >= std::min(kSolid, disc.deepestFrom[at] + kSolid)) break;
                deepest = std::max(deepest, disc.depths[at] + here[-steps[at]]);
            }
            pixel = std::uint8_t(std::min(deepest, kSolid));
        }
    }
    return grown;
}

}  // namespace platform
