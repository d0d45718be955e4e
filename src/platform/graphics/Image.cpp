/*
 * Turns PNG files into 32-bit pixels with red in the lowest byte, alpha in the highest and colours
 * multiplied by alpha, and also writes RGB files, tests opacity and scales pictures down.
 * LoadImage decodes a whole picture at once and lets libpng convert it. BandReader::Open takes
 * just a plain kind of PNG and returns null otherwise, so its caller needs LoadImage to fall back
 * on; successive Read calls then hand out rows from the top down.
 */
#include "platform/graphics/Image.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    // Adding 127 rounds to nearest: a channel of 100 at alpha 128 gives (12800 + 127) / 255 = 50.
    // The result cannot exceed alpha, so it never spills into the next byte.
    const auto scaled = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

// Averages each byte on its own, which is right for premultiplied pixels, as clear ones then add
// no colour: one opaque white and one clear pixel give 128 in all four bytes. The block must hold
// at least one pixel, or the division is by zero.
std::uint32_t Mean(const Image& image, int left, int top, int right, int bottom) {
    std::uint32_t sums[4] = {};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 4; ++channel) sums[channel] += image.At(x, y) >> 8 * channel & 0xFF;
        }
    }
    const std::uint32_t count = (right - left) * (bottom - top);
    std::uint32_t mean = 0;
    for (int channel = 0; channel < 4; ++channel) mean |= (sums[channel] + count / 2) / count << 8 * channel;
    return mean;
}

/// Each step that libpng may abandon by a long jump stands in a function of its own, with nothing to destroy.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, bool& usable, bool& withoutAlpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    withoutAlpha = type == PNG_COLOR_TYPE_RGB;
    // Anything that would ask for a conversion of colour is left to the whole-picture reader.
    usable = std::endian::native == std::endian::little && png_get_bit_depth(png, info) == 8 &&
             (withoutAlpha || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
             png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
             !png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_sRGB | PNG_INFO_iCCP);
    if (!usable) return true;
    // Widens RGB to four bytes with alpha 255, so that a row fits 32-bit pixels.
    if (withoutAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows, int count) {
    // The jump target set in ReadHeader died when that function returned, so it must be set anew
    // here.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

struct BandReader::Png {
    // Also cleans up after an Open that stopped halfway: libpng accepts null pointers here, and
    // leaves closing the file to its owner.
    ~Png() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
};

std::unique_ptr<BandReader> BandReader::Open(const std::filesystem::path& file) {
    auto png = std::make_unique<Png>();
    png->file = std::fopen(file.c_str(), "rb");
    if (!png->file) return nullptr;
    png->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png->png) return nullptr;
    png->info = png_create_info_struct(png->png);
    bool usable = false, withoutAlpha = false;
    if (!png->info || !ReadHeader(png->png, png->info, png->file, usable, withoutAlpha) || !usable) return nullptr;
    const int width = int(png_get_image_width(png->png, png->info));
    const int height = int(png_get_image_height(png->png, png->info));
    return std::unique_ptr<BandReader>(new BandReader(std::move(png), width, height, withoutAlpha));
}

BandReader::BandReader(std::unique_ptr<Png> png, int width, int height, bool withoutAlpha)
    : mPng(std::move(png)), mWidth(width), mHeight(height), mWithoutAlpha(withoutAlpha) {}

// Defaulted here because deleting a Png needs its full definition.
BandReader::~BandReader() = default;

// Gives fewer rows near the end: with 8 of 10 read, asking for 4 gives 2. After the last row it
// still succeeds, with a band of height 0, so the end shows in the height and not in the result.
bool BandReader::Read(Image& band, int rows) {
    rows = std::clamp(rows, 0, mHeight - mRowsRead);
    band.width = mWidth;
    band.height = rows;
    band.pixels.resize(std::size_t(mWidth) * rows);
    mPng->rows.resize(rows);
    for (int row = 0; row < rows; ++row) {
        // Rows are decoded straight into the band, so these pointers must be taken after its
        // pixels are resized.
        mPng->rows[row] = reinterpret_cast<png_bytep>(band.pixels.data() + std::size_t(row) * mWidth);
    }
    if (!ReadRows(mPng->png, mPng->rows.data(), rows)) return false;
    mRowsRead += rows;
    // Skipped for RGB files, whose filled-in alpha of 255 would leave the pixels unchanged.
    if (!mWithoutAlpha) std::ranges::transform(band.pixels, band.pixels.begin(), Premultiplied);
    return true;
}

std::optional<Image> LoadImage(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    // Straight into the image in its final byte order: a backdrop's buffers are large, and one copy is enough.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_RGBA : PNG_FORMAT_ABGR;
    Image image{int(png.width), int(png.height), std::vector<std::uint32_t>(std::size_t(png.width) * png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), png.width * sizeof(std::uint32_t), nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    std::ranges::transform(image.pixels, image.pixels.begin(), Premultiplied);
    return image;
}

bool SaveRgbPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* pixels, int stride) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, file.c_str(), false, pixels, stride, nullptr) != 0;
}

// An image with no pixels counts as opaque.
bool IsOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// Needs a non-empty image and a scale of at most 1, as otherwise some blocks given to Mean would
// be empty.
Image Shrunk(const Image& image, float scale) {
    const auto shrunk = [scale](int length) { return std::max(int(std::floor(double(length) * scale)), 1); };
    Image small{shrunk(image.width), shrunk(image.height), {}};
    small.pixels.reserve(small.width * small.height);
    // A block ends where the next begins, so no source pixel is missed or counted twice: 10
    // columns shrunk to 4 are cut at 0, 2, 5, 7 and 10.
    const auto column = [&](int x) { return x * image.width / small.width; };
    const auto row = [&](int y) { return y * image.height / small.height; };
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            small.pixels.push_back(Mean(image, column(x), row(y), column(x + 1), row(y + 1)));
        }
    }
    return small;
}

}  // namespace platform
