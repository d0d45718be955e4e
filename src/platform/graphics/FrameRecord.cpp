#include "platform/graphics/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

/// Whether four corners hold the same bytes, compared in line: most quads of a frame are compared so.
bool SameCorners(const Vertex* a, const Vertex* b) {
    constexpr std::size_t kWords = 4 * sizeof(Vertex) / sizeof(std::uint64_t);
    static_assert(kWords * sizeof(std::uint64_t) == 4 * sizeof(Vertex));
    std::uint64_t differs = 0;
    for (std::size_t word = 0; word < kWords; ++word) {
        std::uint64_t x, y;
        std::memcpy(&x, reinterpret_cast<const char*>(a) + word * sizeof(x), sizeof(x));
        std::memcpy(&y, reinterpret_cast<const char*>(b) + word * sizeof(y), sizeof(y));
        differs |= x ^ y;
    }
    return differs == 0;
}

bool SameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.clip == b.clip;
}

/// Whether two frames of one size draw the same quads in the same states, tints too. Most frames equal the last one,
/// so this is made cheap: a quad is compared by its bytes, as coordinates are anyway, which hold no padding.
bool SameRecords(const FrameRecord& a, const FrameRecord& b) {
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba) &&
                  sizeof(RecordedQuad) == sizeof(std::uint32_t) + 4 * sizeof(Vertex) + 2 * sizeof(PixelRect));
    return a.quads().size() == b.quads().size() && std::ranges::equal(a.states(), b.states(), SameState) &&
           std::memcmp(a.quads().data(), b.quads().data(), a.quads().size() * sizeof(RecordedQuad)) == 0;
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

/// The quads of either run that have no equal in the other, counted by their hashes: every shortest edit inserts or
/// removes at least this many.
std::size_t Unshared(std::vector<std::uint64_t> a, std::vector<std::uint64_t> b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    std::size_t shared = 0;
    for (auto x = a.begin(), y = b.begin(); x != a.end() && y != b.end();) {
        if (*x < *y) {
            ++x;
        } else if (*y < *x) {
            ++y;
        } else {
            ++shared, ++x, ++y;
        }
    }
    return a.size() + b.size() - 2 * shared;
}

PixelRect Grown(const PixelRect& area, int margin) {
    return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

/// Sides parallel to the frame's, whichever corner comes first, and nothing of what lies beneath showing through.
bool IsUprightRectangle(const std::array<Vertex, 4>& c) {
    const bool upright = (c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y) ||
                         (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
    return upright && std::ranges::all_of(c, [](const Vertex& corner) { return corner.color.a == 255; });
}

/// Marks, from the back of a frame to its front, the changed quads that an unchanged quad drawn after them hides
/// wholly: the pixels where they lie are the same in both frames, whatever they draw.
std::vector<bool> Hidden(const std::vector<RecordedQuad>& quads, const std::vector<bool>& unchanged, int margin) {
    constexpr std::size_t kMostCovers = 16;
    std::vector<bool> hidden(quads.size());
    std::vector<PixelRect> covers;
    for (std::size_t index = quads.size(); index-- > 0;) {
        const RecordedQuad& quad = quads[index];
        if (!unchanged[index]) {
            const PixelRect reach = Grown(quad.bounds, margin);
            hidden[index] =
                std::ranges::any_of(covers, [&](const PixelRect& cover) { return cover.Intersection(reach) == reach; });
            continue;
        }
        if (quad.hides.empty()) continue;
        if (covers.size() == kMostCovers) {
            const auto smallest = std::ranges::min_element(covers, {}, &PixelRect::area);
            if (smallest->area() >= quad.hides.area()) continue;
            covers.erase(smallest);
        }
        covers.push_back(quad.hides);
    }
    return hidden;
}

/// Down to a line of a grid of `cell` through `origin`, for numbers below it too.
int GridLine(int value, int origin, int cell) {
    const int shifted = value - origin;
    return origin + (shifted >= 0 ? shifted / cell : -((-shifted + cell - 1) / cell)) * cell;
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

// Band by band between the areas' top and bottom edges, the stretches of each band that no area covers.
std::vector<PixelRect> Outside(std::span<const PixelRect> areas, const PixelRect& frame) {
    std::vector<int> edges{frame.top, frame.bottom};
    for (const PixelRect& area : areas) {
        const PixelRect inside = area.Intersection(frame);
        if (!inside.empty()) edges.insert(edges.end(), {inside.top, inside.bottom});
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PixelRect> outside;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        std::vector<std::pair<int, int>> covered;
        for (const PixelRect& area : areas) {
            const PixelRect inside = area.Intersection(frame);
            if (!inside.empty() && inside.top <= top && inside.bottom >= bottom) {
                covered.emplace_back(inside.left, inside.right);
            }
        }
        std::ranges::sort(covered);
        int left = frame.left;
        for (const auto& [from, to] : covered) {
            if (from > left) outside.push_back({left, top, from, bottom});
            left = std::max(left, to);
        }
        if (left < frame.right) outside.push_back({left, top, frame.right, bottom});
    }
    return outside;
}

PixelRect ClipPixels(const Rect& clip, float scale, int width, int height) {
    const auto pixel = [scale](float layout, int limit) {
        return int(std::lround(std::clamp<float>(layout * scale, 0, limit)));
    };
    return {pixel(clip.x, width), pixel(clip.y, height), pixel(clip.x + clip.w, width), pixel(clip.y + clip.h, height)};
}

void FrameRecord::Begin(int width, int height, float scale, const FrameRecord* last) {
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mStates.clear();
    mQuads.clear();
    mOpaque.clear();
    mCovered = 0;
    mCovers = 0;
    // A frame of another size draws every quad elsewhere.
    mLast = last && last != this && last->frame() == frame() && last->scale() == scale ? last : nullptr;
    mFollowing = mLast != nullptr;
    mFollowedQuads = mFollowedStates = 0;
    mSameAsLast = false;
}

bool FrameRecord::Follows(TextureId texture, Blend blend, const std::optional<PixelRect>& clip, const Vertex* corners,
                          bool opaque) {
    const FrameRecord& last = *mLast;
    if (mFollowedQuads == last.mQuads.size()) return false;
    const RecordedQuad& quad = last.mQuads[mFollowedQuads];
    // Equal corners in an equal state and frame have equal bounds, and hide the same.
    if (!SameCorners(quad.corners.data(), corners) || last.mOpaque[mFollowedQuads] != opaque) {
        return false;
    }
    // The state that recording it would give it: the one before, or a new one.
    const auto sameKind = [&](const DrawState& state) {
        return state.texture == texture && state.blend == blend && state.clip == clip;
    };
    std::size_t state = mFollowedStates;
    if (mFollowedStates > 0 && sameKind(last.mStates[mFollowedStates - 1])) {
        state = mFollowedStates - 1;
    } else if (mFollowedStates == last.mStates.size() || !sameKind(last.mStates[mFollowedStates])) {
        return false;
    }
    if (quad.state != state) return false;
    mFollowedStates = std::max(mFollowedStates, state + 1);
    ++mFollowedQuads;
    // Only the first quad of a record can have decided every pixel, so nothing before it is forgotten.
    if (quad.hides == frame()) ++mCovers;
    return true;
}

void FrameRecord::TakeFollowed() {
    const FrameRecord& last = *mLast;
    mQuads.assign(last.mQuads.begin(), last.mQuads.begin() + std::ptrdiff_t(mFollowedQuads));
    mOpaque.assign(last.mOpaque.begin(), last.mOpaque.begin() + std::ptrdiff_t(mFollowedQuads));
    mStates.clear();
    // As they were recorded, before the last frame was stamped.
    for (std::size_t index = 0; index < mFollowedStates; ++index) {
        const DrawState& state = last.mStates[index];
        mStates.push_back({state.texture, 0, state.blend, state.clip});
    }
    mFollowing = false;
}

void FrameRecord::Add(TextureId texture, Blend blend, std::optional<PixelRect> clip, std::span<const Vertex> vertices,
                      bool opaque) {
    static_assert(sizeof(std::array<Vertex, 4>) == 4 * sizeof(Vertex));
    const PixelRect visible = clip ? clip->Intersection(frame()) : frame();
    if (visible.empty()) return;
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        if (mFollowing && Follows(texture, blend, clip, &vertices[first], opaque)) continue;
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
        if (finite && opaque && blend == Blend::Normal && IsUprightRectangle(quad.corners)) {
            // A pixel is drawn when its centre lies inside, so these are drawn whatever the rounding.
            quad.hides =
                PixelRect{int(std::ceil(left)), int(std::ceil(top)), int(std::floor(right)), int(std::floor(bottom))}
                    .Intersection(visible);
        }

        // Nothing drawn before a quad that decides every pixel of the frame can show, so it is forgotten: a screen
        // that covers another draws the same frame however the one beneath it moves.
        if (quad.hides == frame()) {
            ++mCovers;
            mQuads.clear();
            mStates.clear();
            mOpaque.clear();
            // The last frame may well have started with it too.
            mFollowing = mLast != nullptr;
            mFollowedQuads = mFollowedStates = 0;
            if (mFollowing && Follows(texture, blend, clip, &vertices[first], opaque)) continue;
        }
        if (mFollowing) TakeFollowed();
        const DrawState state{texture, 0, blend, clip};
        if (mStates.empty() || !SameState(mStates.back(), state)) mStates.push_back(state);
        quad.state = std::uint32_t(mStates.size() - 1);
        mQuads.push_back(quad);
        mOpaque.push_back(opaque);
    }
}

void FrameRecord::Stamp(const std::function<std::uint64_t(TextureId)>& versionOf,
                        const std::function<std::shared_ptr<const ClearMap>(TextureId)>& clearOf,
                        const std::function<const ClearMap*(TextureId)>& clearAt) {
    if (mFollowing) {
        const FrameRecord& last = *mLast;
        const auto sameClear = [&](const DrawState& state) {
            if (clearOf && clearAt) return clearAt(state.texture) == state.clear.get();
            return (clearOf ? clearOf(state.texture) : nullptr) == state.clear;
        };
        mSameAsLast = mFollowedQuads == last.mQuads.size() && mFollowedStates == last.mStates.size() &&
                      std::ranges::all_of(last.mStates, [&](const DrawState& state) {
                          return versionOf(state.texture) == state.version && sameClear(state);
                      });
        if (mSameAsLast) return;
        TakeFollowed();
    }
    for (DrawState& state : mStates) {
        state.version = versionOf(state.texture);
        state.clear = clearOf ? clearOf(state.texture) : nullptr;
    }
    for (const RecordedQuad& quad : mQuads) mCovered += quad.bounds.area();
}

DamageArea::DamageArea(PixelRect frame, DamageGrid grid, std::size_t mostRectangles)
    : mFrame(frame), mGrid(grid), mMost(std::max<std::size_t>(mostRectangles, 1)) {
    mGrid.cell = std::max(mGrid.cell, 1);
    if (frame.empty()) return;
    mLeft = GridLine(frame.left, mGrid.originX, mGrid.cell);
    mTop = GridLine(frame.top, mGrid.originY, mGrid.cell);
    mColumns = (frame.right - mLeft + mGrid.cell - 1) / mGrid.cell;
    mRows = (frame.bottom - mTop + mGrid.cell - 1) / mGrid.cell;
    mMarked.assign(std::size_t(mColumns) * mRows, 0);
    mSpans.reserve(std::size_t(mColumns) + mRows);
    for (int column = 0; column < mColumns; ++column) {
        const int first = mLeft + column * mGrid.cell;
        mSpans.push_back({std::max(first, frame.left), std::min(first + mGrid.cell, frame.right)});
    }
    for (int row = 0; row < mRows; ++row) {
        const int first = mTop + row * mGrid.cell;
        mSpans.push_back({std::max(first, frame.top), std::min(first + mGrid.cell, frame.bottom)});
    }
}

PixelRect DamageArea::Cells(const PixelRect& area) const {
    const PixelRect inside = area.Intersection(mFrame);
    if (inside.empty()) return {};
    const int cell = mGrid.cell;
    return {(inside.left - mLeft) / cell, (inside.top - mTop) / cell, (inside.right - mLeft + cell - 1) / cell,
            (inside.bottom - mTop + cell - 1) / cell};
}

void DamageArea::Add(const PixelRect& area) {
    const PixelRect cells = Cells(area);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) Mark(column, row);
    }
}

PixelRect DamageArea::Pixels(const PixelRect& cells) const {
    const int cell = mGrid.cell;
    return PixelRect{mLeft + cells.left * cell, mTop + cells.top * cell, mLeft + cells.right * cell,
                     mTop + cells.bottom * cell}
        .Intersection(mFrame);
}

// Each row's runs of marked cells, a run carried on downward while the next row has the same one.
std::vector<PixelRect> DamageArea::Runs(const std::vector<std::uint8_t>& marked) const {
    std::vector<PixelRect> done, open;
    for (int row = 0; row <= mRows; ++row) {
        std::vector<PixelRect> next;
        for (int column = 0; row < mRows && column < mColumns;) {
            const auto at = [&](int c) { return marked[std::size_t(row) * mColumns + c]; };
            if (!at(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < mColumns && at(column)) ++column;
            const auto above = std::ranges::find_if(
                open, [&](const PixelRect& run) { return run.left == first && run.right == column; });
            if (above != open.end()) {
                next.push_back({first, above->top, column, row + 1});
                open.erase(above);
            } else {
                next.push_back({first, row, column, row + 1});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    return done;
}

// Each rectangle knows the one whose bounds with it would add the fewest cells to draw, and the best such pair is
// merged until few enough are left. Bounds that reach over another rectangle draw its cells twice, which costs what
// it adds and is drawn alike both times, so the cost counts it and the rectangles may overlap.
std::vector<PixelRect> DamageArea::rectangles() const {
    std::vector<PixelRect> cells = Runs(mMarked);
    if (cells.size() > mMost) {
        // Merged in place: the first of a pair takes their bounds, and the other is dropped.
        struct Box {
            int left, top, right, bottom;
            std::int64_t area;
        };
        std::vector<Box> boxes;
        boxes.reserve(cells.size());
        for (const PixelRect& run : cells) boxes.push_back({run.left, run.top, run.right, run.bottom, run.area()});
        const auto waste = [](const Box& a, const Box& b) {
            const std::int64_t hull = std::int64_t(std::max(a.right, b.right) - std::min(a.left, b.left)) *
                                      (std::max(a.bottom, b.bottom) - std::min(a.top, b.top));
            return hull - a.area - b.area;
        };
        std::vector<std::uint8_t> alive(boxes.size(), 1);
        std::vector<std::int64_t> least(boxes.size());
        std::vector<std::uint32_t> partner(boxes.size());
        const auto findPartner = [&](std::size_t index) {
            std::int64_t best = std::numeric_limits<std::int64_t>::max();
            std::uint32_t found = 0;
            const Box& box = boxes[index];
            for (std::size_t other = 0; other < boxes.size(); ++other) {
                if (other == index || !alive[other]) continue;
                if (const std::int64_t added = waste(box, boxes[other]); added < best) {
                    best = added;
                    found = std::uint32_t(other);
                }
            }
            least[index] = best;
            partner[index] = found;
        };
        for (std::size_t index = 0; index < boxes.size(); ++index) findPartner(index);
        for (std::size_t count = boxes.size(); count > mMost; --count) {
            std::size_t first = 0;
            while (!alive[first]) ++first;
            for (std::size_t index = first + 1; index < boxes.size(); ++index) {
                if (alive[index] && least[index] < least[first]) first = index;
            }
            const std::size_t second = partner[first];
            Box& merged = boxes[first];
            const Box& other = boxes[second];
            merged.left = std::min(merged.left, other.left), merged.top = std::min(merged.top, other.top);
            merged.right = std::max(merged.right, other.right), merged.bottom = std::max(merged.bottom, other.bottom);
            merged.area = std::int64_t(merged.right - merged.left) * (merged.bottom - merged.top);
            alive[second] = 0;
            for (std::size_t index = 0; index < boxes.size(); ++index) {
                if (!alive[index] || index == first) continue;
                if (partner[index] == first || partner[index] == second) {
                    findPartner(index);
                } else if (const std::int64_t cost = waste(boxes[index], merged); cost < least[index]) {
                    least[index] = cost;
                    partner[index] = std::uint32_t(first);
                }
            }
            findPartner(first);
        }
        cells.clear();
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            if (alive[index])
                cells.push_back({boxes[index].left, boxes[index].top, boxes[index].right, boxes[index].bottom});
        }
        std::ranges::sort(cells, {}, [](const PixelRect& run) { return std::pair(run.top, run.left); });
    }
    std::vector<PixelRect> pixels;
    for (const PixelRect& run : cells) pixels.push_back(Pixels(run));
    return pixels;
}

std::int64_t DamageArea::area() const {
    std::int64_t sum = 0;
    for (const PixelRect& rectangle : rectangles()) sum += rectangle.area();
    return sum;
}

DamageArea Damage(const FrameRecord& before, const FrameRecord& after, const DiffOptions& options) {
    const PixelRect frame = after.frame();
    DamageArea damage(frame, options.grid, options.mostRectangles);
    if (before.frame() != frame || before.scale() != after.scale()) {
        damage.Add(frame);
        return damage;
    }
    if (!options.overlookTints && SameRecords(before, after)) return damage;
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
    // When everything moves, as in a scrolled list, the search would only give up after its longest walk.
    const bool tooMany = Unshared(oldHashes, nowHashes) > std::size_t(std::max(options.mostEdits, 0));
    const std::optional<Matching> matching =
        tooMany ? std::nullopt : Align(oldCount, nowCount, options.mostEdits, [&](std::size_t x, std::size_t y) {
            return oldHashes[x] == nowHashes[y] && same(old[prefix + x], now[prefix + y]);
        });
    const auto unchanged = [&](std::size_t size, std::size_t count, const std::vector<bool>* matched) {
        std::vector<bool> marks(size, true);
        for (std::size_t index = 0; index < count; ++index) marks[prefix + index] = matched && (*matched)[index];
        return marks;
    };
    const std::vector<bool> oldSame = unchanged(old.size(), oldCount, matching ? &matching->beforeMatched : nullptr);
    const std::vector<bool> nowSame = unchanged(now.size(), nowCount, matching ? &matching->afterMatched : nullptr);
    const std::vector<bool> oldHidden = Hidden(old, oldSame, options.margin);
    const std::vector<bool> nowHidden = Hidden(now, nowSame, options.margin);
    // A changed quad changes only the pixels where it draws anything: not where it is clear or wholly faded.
    const auto add = [&](const FrameRecord& record, const RecordedQuad& quad) {
        if (std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.color.a == 0; })) return;
        const PixelRect reach = Grown(quad.bounds, options.margin);
        const std::shared_ptr<const ClearMap>& clear = record.StateOf(quad).clear;
        if (!clear) return damage.Add(reach);
        const QuadTexels texels(*clear, quad.corners, record.scale());
        damage.AddWhere(reach, [&](const PixelRect& part) {
            // The quad's own pixels in the part, grown as its reach is.
            const PixelRect drawn = Grown(part, options.margin).Intersection(quad.bounds);
            return !drawn.empty() &&
                   texels.Shows(float(drawn.left), float(drawn.top), float(drawn.right), float(drawn.bottom));
        });
    };
    // The largest first: the cells marked are the same in any order, but when everything moves, as in a scrolled
    // list, the share past which the frame is drawn whole is reached after far fewer cells have been looked at.
    struct Changed {
        const FrameRecord* record;
        const RecordedQuad* quad;
        std::int64_t area;
    };
    std::vector<Changed> changed;
    const auto gather = [&](const FrameRecord& record, const std::vector<RecordedQuad>& quads, std::size_t count,
                            const std::vector<bool>& same, const std::vector<bool>& hidden) {
        for (std::size_t index = prefix; index < prefix + count; ++index) {
            if (!same[index] && !hidden[index]) changed.push_back({&record, &quads[index], quads[index].bounds.area()});
        }
    };
    gather(before, old, oldCount, oldSame, oldHidden);
    gather(after, now, nowCount, nowSame, nowHidden);
    std::ranges::stable_sort(changed, std::greater{}, &Changed::area);
    const double most = options.wholePast * double(frame.area());
    for (const Changed& quad : changed) {
        if (damage.markedPixels() > most) break;
        add(*quad.record, *quad.quad);
    }
    if (damage.markedPixels() > most) damage.Add(frame);
    return damage;
}

}  // namespace platform
