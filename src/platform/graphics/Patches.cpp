/*
 * Sorts a picture into square tiles by their alpha and joins like neighbours in a row into
 * patches. Rows enter through Add, which hands each complete row of tiles to AddTileRow and drops
 * the rows no longer needed; Finish then orders the result. CutQuad later turns a patch's
 * fractions into the matching part of a drawn quad.
 */
#include "platform/graphics/Patches.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTile = 32;

enum class Cover { Clear, Mixed, Opaque };

}  // namespace

std::vector<Patch> FindPatches(const Image& image) {
    PatchFinder finder(image.width, image.height);
    // A tile's height of rows at a time keeps what the finder holds small.
    const std::span<const std::uint32_t> pixels = image.pixels;
    const std::size_t band = std::size_t(image.width) * kTile;
    for (std::size_t first = 0; first < pixels.size(); first += band) {
        finder.Add(pixels.subspan(first, std::min(band, pixels.size() - first)));
    }
    return finder.Finish();
}

void PatchFinder::Add(std::span<const std::uint32_t> rows) {
    if (mWidth <= 0) return;
    mRows.insert(mRows.end(), rows.begin(), rows.end());
    const auto rowsHeld = [this] { return mFirstRow + int(mRows.size() / mWidth); };
    // Tiles also need the row below them, except at the bottom: with 100 rows, the first waits for
    // 33 and the last, from row 96, for all 100.
    while (mTileTop < mHeight && rowsHeld() >= std::min(mTileTop + kTile + 1, mHeight)) {
        AddTileRow();
        // The next row of tiles begins with the last row of this one.
        const int keepFrom = std::min(mTileTop - 1, rowsHeld());
        // After the last tiles mTileTop may pass the height, so the cap at rowsHeld keeps this
        // erase within the vector.
        mRows.erase(mRows.begin(), mRows.begin() + std::ptrdiff_t(keepFrom - mFirstRow) * mWidth);
        mFirstRow = keepFrom;
    }
}

std::vector<Patch> PatchFinder::Finish() {
    // Stable, so patches of one kind stay in order from top to bottom.
    std::ranges::stable_partition(mPatches, &Patch::opaque);
    return std::move(mPatches);
}

void PatchFinder::AddTileRow() {
    const int top = mTileTop;
    const auto at = [&](int x, int y) { return mRows[std::size_t(y - mFirstRow) * mWidth + x]; };
    // A tile's neighbouring pixels count too, because filtering reaches them.
    const auto coverOf = [&](int left) {
        std::uint32_t any = 0;
        std::uint32_t all = ~0u;
        for (int y = std::max(top - 1, 0); y < std::min(top + kTile + 1, mHeight); ++y) {
            for (int x = std::max(left - 1, 0); x < std::min(left + kTile + 1, mWidth); ++x) {
                any |= at(x, y);
                all &= at(x, y);
            }
        }
        // The AND keeps an alpha of 255 only if every pixel has it.
        return any == 0 ? Cover::Clear : all >> 24 == 255 ? Cover::Opaque : Cover::Mixed;
    };
    // Capped at the edge: in a width of 100, the tile from 96 ends at 1, not 1.28.
    const auto across = [&](int x) { return float(std::min(x, mWidth)) / mWidth; };
    const auto down = [&](int y) { return float(std::min(y, mHeight)) / mHeight; };
    Cover last = Cover::Clear;
    for (int left = 0; left < mWidth; left += kTile) {
        const Cover cover = coverOf(left);
        if (cover != Cover::Clear && cover != last) {
            mPatches.push_back({{across(left), down(top), 0, down(top + kTile) - down(top)}, cover == Cover::Opaque});
        }
        // Since last starts as Clear, the patch widened here always belongs to this row of tiles.
        if (cover != Cover::Clear) mPatches.back().area.w = across(left + kTile) - mPatches.back().area.x;
        last = cover;
    }
    mTileTop += kTile;
}

// Takes the first corner's colour for all four, so the quad must be of one colour.
std::array<Vertex, 4> CutQuad(std::span<const Vertex, 4> quad, const Rect& area) {
    const auto at = [&](float u, float v) {
        return Vertex{quad[0].x + (quad[1].x - quad[0].x) * u + (quad[3].x - quad[0].x) * v,
                      quad[0].y + (quad[1].y - quad[0].y) * u + (quad[3].y - quad[0].y) * v, u, v, quad[0].color};
    };
    return {at(area.x, area.y), at(area.x + area.w, area.y), at(area.x + area.w, area.y + area.h),
            at(area.x, area.y + area.h)};
}

}  // namespace platform
