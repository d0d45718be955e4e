#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

/// A picture in memory, row by row, each pixel 0xAARRGGBB with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

std::optional<Image> LoadImage(const std::filesystem::path& file);
/// Writes rows of 8-bit red, green and blue, `stride` bytes apart; false on failure.
bool SaveRgbPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* pixels, int stride);
bool IsOpaque(const Image& image);
/// The picture at half its size, `halvings` times over; each pixel is the mean of those that it covers.
Image Halved(const Image& image, int halvings);

}  // namespace platform
