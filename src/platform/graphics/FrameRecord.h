#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Renderer.h"
#include "platform/graphics/ClearMap.h"

namespace platform {

/// Device pixels from (left, top) up to but not including (right, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t(right - left) * (bottom - top); }
    PixelRect Intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both.
    PixelRect Hull(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// The pixels of `frame` outside every one of `areas`, as disjoint rectangles.
std::vector<PixelRect> Outside(std::span<const PixelRect> areas, const PixelRect& frame);

/// The device pixels that a clip in layout pixels lets through, as the renderer cuts them.
PixelRect ClipPixels(const Rect& clip, float scale, int width, int height);

/// What a run of quads is drawn with.
struct DrawState {
    TextureId texture = kNoTexture;
    /// Which content the texture held when the frame ended; every upload into it makes a new one.
    std::uint64_t version = 0;
    Blend blend = Blend::Normal;
    /// Nothing when the clip is lifted.
    std::optional<PixelRect> clip;
    /// Where the texture is clear, for this content or content that shows in more places; nothing when not known,
    /// which counts as showing everywhere.
    std::shared_ptr<const ClearMap> clear = nullptr;
};

struct RecordedQuad {
    std::uint32_t state = 0;
    std::array<Vertex, 4> corners;
    /// The device pixels that it may cover: its corners' bounds, rounded outward, in its clip and in the frame.
    PixelRect bounds;
    /// The device pixels whose colour it alone decides, whatever was drawn there before it: empty unless it is an
    /// upright rectangle of an opaque picture, drawn normally at full alpha.
    PixelRect hides;
};

/// Everything that one frame draws, in order, as quads in device pixels.
class FrameRecord {
public:
    /// Starts a new frame of this many device pixels, `scale` of them to one layout pixel.
    ///
    /// `last`, when given, is the frame drawn before, which must be left alone until this one is stamped. Most frames
    /// draw what the last one drew, so while this one adds the same quads in the same states it only counts them off
    /// against that one, which costs far less than recording them anew.
    void Begin(int width, int height, float scale, const FrameRecord* last = nullptr);
    /// Quads that can cover no pixel are left out, as they draw nothing. `opaque` says that every pixel of the
    /// texture is.
    void Add(TextureId texture, Blend blend, std::optional<PixelRect> clip, std::span<const Vertex> vertices,
             bool opaque = false);
    /// Sets what every texture holds, once the frame is complete, and where it is clear when that is known.
    /// `clearAt`, when given with `clearOf`, names the same map without sharing it, which is all that telling a frame
    /// equal to the last one needs.
    void Stamp(const std::function<std::uint64_t(TextureId)>& versionOf,
               const std::function<std::shared_ptr<const ClearMap>(TextureId)>& clearOf = {},
               const std::function<const ClearMap*(TextureId)>& clearAt = {});
    /// Once stamped: whether this frame draws exactly what the frame given to Begin drew, textures' contents too.
    /// Such a record holds nothing itself: the last one stands for it.
    bool sameAsLast() const { return mSameAsLast; }

    const std::vector<DrawState>& states() const { return mStates; }
    const std::vector<RecordedQuad>& quads() const { return mQuads; }
    const DrawState& StateOf(const RecordedQuad& quad) const { return mStates[quad.state]; }
    PixelRect frame() const { return {0, 0, mWidth, mHeight}; }
    float scale() const { return mScale; }
    /// Once stamped: the device pixels that the quads may cover, summed, where two overlap twice.
    std::int64_t coveredPixels() const { return mCovered; }
    /// The quads added so far that decided every pixel of the frame, so that what came before them was forgotten.
    int covers() const { return mCovers; }

private:
    /// While every quad so far equals the last frame's, whether this one does too; it is then counted off.
    bool Follows(TextureId texture, Blend blend, const std::optional<PixelRect>& clip, const Vertex* corners,
                 bool opaque);
    /// Copies what was counted off the last frame, to record the rest anew.
    void TakeFollowed();

    int mWidth = 0, mHeight = 0;
    float mScale = 1;
    std::vector<DrawState> mStates;
    std::vector<RecordedQuad> mQuads;
    /// For each quad, whether its texture was said to be opaque.
    std::vector<bool> mOpaque;
    std::int64_t mCovered = 0;
    int mCovers = 0;

    const FrameRecord* mLast = nullptr;
    /// Whether the quads added so far are the first ones of the last frame, of which these many quads and states.
    bool mFollowing = false;
    std::size_t mFollowedQuads = 0, mFollowedStates = 0;
    bool mSameAsLast = false;
};

/// Cells of a grid over a frame, to draw again whole: a rasteriser that works tile by tile draws a tile that it draws
/// whole exactly as it would in a whole frame, but may round one that it draws in part differently.
struct DamageGrid {
    int cell = 1;
    /// Where a line of the grid crosses each axis; it may lie outside the frame.
    int originX = 0, originY = 0;
};

struct DiffOptions {
    /// Compares quads without their colours, which hides every fade from the diff: only for proving that a hidden
    /// change is caught elsewhere.
    bool overlookTints = false;
    /// Damage is kept in at most this many rectangles.
    std::size_t mostRectangles = 16;
    /// Past this many inserted and removed quads in the middle of the frame, all of the middle counts as changed.
    int mostEdits = 400;
    /// Device pixels added round every changed quad, for filtering that reaches a little past its edge.
    int margin = 1;
    DamageGrid grid;
    /// Once the cells marked hold more than this share of the frame's pixels, the frame is damaged whole at once:
    /// what is drawn past that share is drawn whole anyway, and finding the damage of every changed quad would only
    /// cost.
    double wholePast = 1;
};

/// The cells of a grid in which a frame has changed, given back as a few disjoint rectangles.
class DamageArea {
public:
    explicit DamageArea(PixelRect frame = {}, DamageGrid grid = {}, std::size_t mostRectangles = 16);

    /// Every cell that `area` touches.
    void Add(const PixelRect& area);
    /// The cells that `area` touches for which `changes` holds, given the part of `area` in the cell.
    template <typename Changes>
    void AddWhere(const PixelRect& area, const Changes& changes);
    bool empty() const { return mMarkedPixels == 0; }
    /// Pixels that drawing the rectangles fills, where two overlap twice.
    std::int64_t area() const;
    /// Pixels of the frame in the cells marked so far.
    std::int64_t markedPixels() const { return mMarkedPixels; }
    /// At most `mostRectangles` of them, from the top down: past that, the pair whose bounds would add the fewest cells
    /// to draw is merged, until few enough are left. Merged bounds may overlap others.
    std::vector<PixelRect> rectangles() const;

private:
    /// The cells of each rectangle, by column and row from the grid's first cell.
    std::vector<PixelRect> Runs(const std::vector<std::uint8_t>& marked) const;
    PixelRect Pixels(const PixelRect& cells) const;
    /// The cells, by column and row, that the part of `area` in the frame touches.
    PixelRect Cells(const PixelRect& area) const;
    void Mark(int column, int row) {
        std::uint8_t& marked = mMarked[std::size_t(row) * mColumns + column];
        if (marked) return;
        marked = 1;
        mMarkedPixels += std::int64_t(mSpans[column].width()) * mSpans[mColumns + row].width();
    }

    /// Where a cell's pixels in the frame begin and end along one axis.
    struct Span {
        int first = 0, last = 0;
        int width() const { return last - first; }
    };

    PixelRect mFrame;
    DamageGrid mGrid;
    std::size_t mMost;
    /// The top left corner of the first cell, at or before the frame's.
    int mLeft = 0, mTop = 0;
    int mColumns = 0, mRows = 0;
    /// Each column's pixels across the frame, then each row's down it.
    std::vector<Span> mSpans;
    std::vector<std::uint8_t> mMarked;
    std::int64_t mMarkedPixels = 0;
};

template <typename Changes>
void DamageArea::AddWhere(const PixelRect& area, const Changes& changes) {
    const PixelRect cells = Cells(area), inside = area.Intersection(mFrame);
    for (int row = cells.top; row < cells.bottom; ++row) {
        const Span& down = mSpans[mColumns + row];
        const int top = std::max(down.first, inside.top), bottom = std::min(down.last, inside.bottom);
        const std::uint8_t* marked = mMarked.data() + std::size_t(row) * mColumns;
        for (int column = cells.left; column < cells.right; ++column) {
            if (marked[column]) continue;
            const Span& across = mSpans[column];
            if (changes(
                    PixelRect{std::max(across.first, inside.left), top, std::min(across.last, inside.right), bottom})) {
                Mark(column, row);
            }
        }
    }
}

/// Where `after` may look different from `before`. Outside it both frames draw the same quads in the same order.
/// Frames of different sizes or scales differ everywhere.
DamageArea Damage(const FrameRecord& before, const FrameRecord& after, const DiffOptions& options = {});

}  // namespace platform
