#include "platform/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/graphics/Sdl.h"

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
    const SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return std::nullopt;
    Image image{loaded->w, loaded->h, std::vector<std::uint32_t>(loaded->w * loaded->h)};
    // Straight into the image: a backdrop's buffers are large, and a screen waits for it to open.
    const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                               image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    std::ranges::transform(image.pixels, image.pixels.begin(), Premultiplied);
    return image;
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
