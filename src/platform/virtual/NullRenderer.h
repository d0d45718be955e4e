/*
 * Takes the place of a renderer where no picture is needed: textures are mere numbers, and the
 * quads of a frame are added up.
 */
#pragma once

#include <cstddef>

#include "platform/Renderer.h"

namespace platform {

/// Draws nothing and only counts, for tests of logic.
class NullRenderer final : public Renderer {
public:
    TextureId LoadTexture(const std::filesystem::path& file, float = 1) override {
        // Looks only for the file, not into it; loading one twice gives two ids.
        return std::filesystem::exists(file) ? ++mLastTexture : kNoTexture;
    }
    void FreeTexture(TextureId) override {}
    GlyphImage Glyph(Face, char32_t, int, int) override { return {}; }
    int GlyphGeneration() const override { return 0; }

    void BeginFrame() override { quads = 0; }
    void DrawQuads(TextureId, std::span<const Vertex> vertices, Blend = Blend::Normal) override {
        // Four vertices make a quad, so 8 vertices add 2.
        quads += vertices.size() / 4;
    }
    void SetClip(std::optional<Rect>) override {}
    void EndFrame() override {}

    float PixelScale() const override { return 1; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    /// The quads of the latest frame.
    std::size_t quads = 0;

private:
    TextureId mLastTexture = kNoTexture;
};

}  // namespace platform
