#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// A picture in memory, row by row, each pixel 0xAABBGGRR with premultiplied alpha: red, green, blue and alpha in
/// that order in memory on a little-endian machine, which is what the graphics driver takes as it is.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

std::optional<Image> LoadImage(const std::filesystem::path& file);

/// Reads a picture a band of rows at a time, with the same pixels as `LoadImage`, so that a large one is never held
/// whole outside its texture.
class BandReader {
public:
    /// Null when the file is not one of plain 8-bit colour, with or without alpha, that lies row after row; then
    /// `LoadImage` reads it.
    static std::unique_ptr<BandReader> Open(const std::filesystem::path& file);
    ~BandReader();

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    /// True when the file holds no alpha, so that every pixel is opaque.
    bool withoutAlpha() const { return mWithoutAlpha; }
    /// The next `rows` rows, or fewer at the end, in place of those in `band`; false on a broken file.
    bool Read(Image& band, int rows);

private:
    struct Png;
    BandReader(std::unique_ptr<Png> png, int width, int height, bool withoutAlpha);

    std::unique_ptr<Png> mPng;
    int mWidth, mHeight;
    bool mWithoutAlpha;
    int mRowsRead = 0;
};
/// Writes rows of 8-bit red, green and blue, `stride` bytes apart; false on failure.
bool SaveRgbPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* pixels, int stride);
bool IsOpaque(const Image& image);
/// The picture at `scale` of its size, rounded down but at least a pixel across; each pixel is the mean of those that
/// it covers.
Image Shrunk(const Image& image, float scale);

}  // namespace platform
