#pragma once

#include <optional>
#include <vector>

namespace platform {

/// Finds room in a square page for small rectangles, in rows of like height.
class ShelfPacker {
public:
    struct Place {
        int x = 0, y = 0;
    };

    explicit ShelfPacker(int size) : mSize(size) {}

    /// Nothing when the page has no room for it.
    std::optional<Place> Add(int width, int height) {
        const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
        for (Shelf& shelf : mShelves) {
            if (shelf.height != shelfHeight || shelf.used + width > mSize) continue;
            shelf.used += width;
            return Place{shelf.used - width, shelf.y};
        }
        const int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
        if (width > mSize || y + shelfHeight > mSize) return std::nullopt;
        mShelves.push_back({y, shelfHeight, width});
        return Place{0, y};
    }

private:
    static constexpr int kHeightStep = 8;

    struct Shelf {
        int y, height, used;
    };

    int mSize;
    std::vector<Shelf> mShelves;
};

}  // namespace platform
