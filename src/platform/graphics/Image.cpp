#include "platform/graphics/Image.h"

#include <png.h>

#include <algorithm>
#include <bit>

namespace platform {
namespace {

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    const auto scaled = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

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

}  // namespace

std::optional<Image> LoadImage(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    // Straight into the image in its final byte order: a backdrop's buffers are large, and one copy is enough.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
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

bool IsOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Image Halved(const Image& image, int halvings) {
    Image small{std::max(image.width >> halvings, 1), std::max(image.height >> halvings, 1), {}};
    small.pixels.reserve(small.width * small.height);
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
