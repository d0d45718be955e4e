#include "platform/graphics/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace platform {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

std::uint64_t HashState(const DrawState& state) {
    std::uint64_t hash = Mix(Mix(Mix(0, state.texture), state.version), std::uint64_t(state.blend));
    if (!state.clip) return Mix(hash, 1);
    const PixelRect& clip = *state.clip;
    return Mix(Mix(Mix(Mix(hash, std::uint32_t(clip.left)), std::uint32_t(clip.top)), std::uint32_t(clip.right)),
               std::uint32_t(clip.bottom));
}

/// Coordinates are compared by their bits, so that what hashes apart never counts as equal.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

std::uint32_t ColourBits(Rgba color) {
    return std::uint32_t(color.r) | std::uint32_t(color.g) << 8 | std::uint32_t(color.b) << 16 |
           std::uint32_t(color.a) << 24;
}

bool SameCorner(const Vertex& a, const Vertex& b, bool overlookTints) {
    return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.u) == Bits(b.u) && Bits(a.v) == Bits(b.v) &&
           (overlookTints || a.color == b.color);
}

/// One hash a quad, of everything that decides its pixels.
std::vector<std::uint64_t> HashQuads(const FrameRecord& record, std::size_t first, std::size_t last,
                                     bool overlookTints) {
    std::vector<std::uint64_t> stateHashes;
    stateHashes.reserve(record.states().size());
    for (const DrawState& state : record.states()) stateHashes.push_back(HashState(state));
    std::vector<std::uint64_t> hashes;
    hashes.reserve(last - first);
    for (std::size_t index = first; index < last; ++index) {
        const RecordedQuad& quad = record.quads()[index];
        std::uint64_t hash = stateHashes[quad.state];
        for (const Vertex& corner : quad.corners) {
            hash = Mix(Mix(hash, std::uint64_t(Bits(corner.x)) << 32 | Bits(corner.y)),
                       std::uint64_t(Bits(corner.u)) << 32 | Bits(corner.v));
            if (!overlookTints) hash = Mix(hash, ColourBits(corner.color));
        }
        hashes.push_back(hash);
    }
    return hashes;
}

bool SameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.clip == b.clip;
}

/// The quads of both frames in order, each marked as found in the other frame or not.
struct Matching {
    std::vector<bool> beforeMatched, afterMatched;
};

/// The shortest edit between two runs of quads, found by walking diagonals outward from the fewest edits; nothing
/// when it takes more than `mostEdits`.
std::optional<Matching> Align(std::size_t n, std::size_t m, int mostEdits, const auto& equal) {
    const int most = int(std::min<std::size_t>(n + m, std::size_t(std::max(mostEdits, 0))));
    const int offset = most + 1;
    std::vector<int> furthest(2 * std::size_t(most) + 3, 0);
    // For every number of edits, the furthest reach on each diagonal before it, to walk back from the end.
    std::vector<std::vector<int>> trail;
    const int width = int(n), height = int(m);
    for (int edits = 0; edits <= most; ++edits) {
        trail.emplace_back(furthest.begin() + offset - edits, furthest.begin() + offset + edits + 1);
        for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
            const bool down = diagonal == -edits ||
                              (diagonal != edits && furthest[offset + diagonal - 1] < furthest[offset + diagonal + 1]);
            int x = down ? furthest[offset + diagonal + 1] : furthest[offset + diagonal - 1] + 1;
            int y = x - diagonal;
            while (x < width && y < height && equal(std::size_t(x), std::size_t(y))) ++x, ++y;
            furthest[offset + diagonal] = x;
            if (x < width || y < height) continue;

            Matching matching{std::vector<bool>(n), std::vector<bool>(m)};
            for (int step = edits; step >= 0; --step) {
                const std::vector<int>& reach = trail[step];
                const auto at = [&](int k) { return reach[k + step]; };
                const int k = x - y;
                int fromX = 0, fromY = 0;
                if (step > 0) {
                    const bool cameDown = k == -step || (k != step && at(k - 1) < at(k + 1));
                    const int fromK = cameDown ? k + 1 : k - 1;
                    fromX = at(fromK);
                    fromY = fromX - fromK;
                    // The diagonal run after the edit starts one beyond where the edit landed.
                    const int landX = cameDown ? fromX : fromX + 1, landY = landX - k;
                    while (x > landX && y > landY)
                        matching.beforeMatched[--x] = true, matching.afterMatched[--y] = true;
                    x = fromX;
                    y = fromY;
                } else {
                    while (x > 0 && y > 0) matching.beforeMatched[--x] = true, matching.afterMatched[--y] = true;
                }
            }
            return matching;
        }
    }
    return std::nullopt;
}

PixelRect Grown(const PixelRect& area, const DiffOptions& options, const PixelRect& frame) {
    const int margin = options.margin, cell = std::max(options.cell, 1);
    // Down to a line of the grid, for negative numbers too.
    const auto down = [cell](int value, int origin) {
        const int shifted = value - origin;
        return origin + (shifted >= 0 ? shifted / cell : -((-shifted + cell - 1) / cell)) * cell;
    };
    const auto up = [&](int value, int origin) { return down(value + cell - 1, origin); };
    const PixelRect grown{down(area.left - margin, options.originX), down(area.top - margin, options.originY),
                          up(area.right + margin, options.originX), up(area.bottom + margin, options.originY)};
    return grown.Intersection(frame);
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect PixelRect::Hull(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelRect ClipPixels(const Rect& clip, float scale, int width, int height) {
    const auto pixel = [scale](float layout, int limit) {
        return int(std::lround(std::clamp<float>(layout * scale, 0, limit)));
    };
    return {pixel(clip.x, width), pixel(clip.y, height), pixel(clip.x + clip.w, width), pixel(clip.y + clip.h, height)};
}

void FrameRecord::Begin(int width, int height, float scale) {
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mStates.clear();
    mQuads.clear();
}

void FrameRecord::Add(TextureId texture, Blend blend, std::optional<PixelRect> clip, std::span<const Vertex> vertices) {
    const PixelRect visible = clip ? clip->Intersection(frame()) : frame();
    if (visible.empty()) return;
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        RecordedQuad quad{0, {vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3]}};
        float left = std::numeric_limits<float>::infinity(), top = left, right = -left, bottom = -left;
        bool finite = true;
        for (const Vertex& corner : quad.corners) {
            const float x = corner.x * mScale, y = corner.y * mScale;
            finite = finite && std::isfinite(x) && std::isfinite(y);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        if (finite && (right <= left || bottom <= top)) continue;
        // Bounds far outside the frame are cut before they become whole numbers.
        const auto whole = [](float value, int limit, auto round) {
            return int(round(std::clamp<float>(value, -1, float(limit) + 1)));
        };
        const PixelRect around = finite ? PixelRect{whole(left, mWidth, floorf), whole(top, mHeight, floorf),
                                                    whole(right, mWidth, ceilf), whole(bottom, mHeight, ceilf)}
                                        : frame();
        quad.bounds = around.Intersection(visible);
        if (quad.bounds.empty()) continue;

        const DrawState state{texture, 0, blend, clip};
        if (mStates.empty() || !SameState(mStates.back(), state)) mStates.push_back(state);
        quad.state = std::uint32_t(mStates.size() - 1);
        mQuads.push_back(quad);
    }
}

void FrameRecord::Stamp(const std::function<std::uint64_t(TextureId)>& versionOf) {
    for (DrawState& state : mStates) state.version = versionOf(state.texture);
}

std::int64_t DamageArea::area() const {
    std::int64_t sum = 0;
    for (const PixelRect& rectangle : mRectangles) sum += rectangle.area();
    return sum;
}

void DamageArea::Add(PixelRect area) {
    if (area.empty()) return;
    for (const PixelRect& rectangle : mRectangles) {
        if (rectangle.Intersection(area) == area) return;
    }
    mRectangles.push_back(area);
    MergeOverlaps();
    while (mRectangles.size() > mMost) {
        MergeCheapestPair();
        MergeOverlaps();
    }
}

// Rectangles that overlap would have their common pixels drawn twice.
void DamageArea::MergeOverlaps() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < mRectangles.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < mRectangles.size() && !merged; ++j) {
                if (mRectangles[i].Intersection(mRectangles[j]).empty()) continue;
                mRectangles[i] = mRectangles[i].Hull(mRectangles[j]);
                mRectangles.erase(mRectangles.begin() + j);
                merged = true;
            }
        }
    }
}

void DamageArea::MergeCheapestPair() {
    std::size_t best = 0, other = 1;
    std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < mRectangles.size(); ++i) {
        for (std::size_t j = i + 1; j < mRectangles.size(); ++j) {
            const std::int64_t waste =
                mRectangles[i].Hull(mRectangles[j]).area() - mRectangles[i].area() - mRectangles[j].area();
            if (waste < leastWaste) leastWaste = waste, best = i, other = j;
        }
    }
    mRectangles[best] = mRectangles[best].Hull(mRectangles[other]);
    mRectangles.erase(mRectangles.begin() + other);
}

DamageArea Damage(const FrameRecord& before, const FrameRecord& after, const DiffOptions& options) {
    DamageArea damage(options.mostRectangles);
    const PixelRect frame = after.frame();
    if (before.frame() != frame || before.scale() != after.scale()) {
        damage.Add(frame);
        return damage;
    }
    const std::vector<RecordedQuad>&old = before.quads(), &now = after.quads();
    const auto same = [&](const RecordedQuad& a, const RecordedQuad& b) {
        if (!SameState(before.StateOf(a), after.StateOf(b))) return false;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            if (!SameCorner(a.corners[corner], b.corners[corner], options.overlookTints)) return false;
        }
        return true;
    };

    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && same(old[prefix], now[prefix])) ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           same(old[old.size() - 1 - suffix], now[now.size() - 1 - suffix])) {
        ++suffix;
    }
    const std::size_t oldCount = old.size() - prefix - suffix, nowCount = now.size() - prefix - suffix;
    if (oldCount == 0 && nowCount == 0) return damage;

    const std::vector<std::uint64_t> oldHashes = HashQuads(before, prefix, prefix + oldCount, options.overlookTints);
    const std::vector<std::uint64_t> nowHashes = HashQuads(after, prefix, prefix + nowCount, options.overlookTints);
    const std::optional<Matching> matching =
        Align(oldCount, nowCount, options.mostEdits, [&](std::size_t x, std::size_t y) {
            return oldHashes[x] == nowHashes[y] && same(old[prefix + x], now[prefix + y]);
        });
    for (std::size_t index = 0; index < oldCount; ++index) {
        if (!matching || !matching->beforeMatched[index]) damage.Add(Grown(old[prefix + index].bounds, options, frame));
    }
    for (std::size_t index = 0; index < nowCount; ++index) {
        if (!matching || !matching->afterMatched[index]) damage.Add(Grown(now[prefix + index].bounds, options, frame));
    }
    return damage;
}

}  // namespace platform
