#pragma once

#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Letterbox.h"
#include "platform/graphics/Patches.h"
#include "platform/graphics/SdlWindow.h"
#include "platform/graphics/ShelfPacker.h"

namespace platform {

/// Draws through SDL's OpenGL renderer, gathering runs of like quads into one call.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(std::unique_ptr<SdlWindow> window, Fonts& fonts);

    TextureId LoadTexture(const std::filesystem::path& file, int halvings = 0) override;
    void FreeTexture(TextureId texture) override;
    GlyphImage Glyph(Face face, char32_t character, int pixelSize, int outlinePixels) override;
    int GlyphGeneration() const override { return mGlyphGeneration; }

    void BeginFrame() override;
    void DrawQuads(TextureId texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal) override;
    void SetClip(std::optional<Rect> clip) override;
    void EndFrame() override;

    float PixelScale() const override { return mLetterbox.scale; }
    bool SavePng(const std::filesystem::path& file) override;

    SDL_Window* window() const { return mWindow->window(); }

private:
    struct Texture {
        TexturePtr handle;
        bool opaque = false;
        /// Only for a large picture that is not opaque.
        std::vector<Patch> patches = {};
    };
    struct GlyphPage {
        TextureId texture;
        ShelfPacker packer;
    };

    TextureId AddTexture(const Image& image);
    GlyphImage AddGlyph(const GlyphBitmap& bitmap);
    void ForgetGlyphs();
    void FitToWindow();
    void Gather(SDL_Texture* texture, std::span<const Vertex> vertices, Blend blend, bool opaque);
    void Flush();

    std::unique_ptr<SdlWindow> mWindow;
    SDL_Renderer* mRenderer;
    Fonts& mFonts;
    Letterbox mLetterbox;
    std::optional<Rect> mClip;

    std::unordered_map<TextureId, Texture> mTextures;
    TextureId mLastTexture = kNoTexture;

    std::unordered_map<std::uint64_t, GlyphImage> mGlyphs;
    std::vector<GlyphPage> mGlyphPages;
    int mGlyphGeneration = 0;

    std::vector<SDL_Vertex> mBatch;
    std::vector<int> mQuadIndices;
    SDL_Texture* mBatchTexture = nullptr;
    SDL_BlendMode mBatchBlend = SDL_BLENDMODE_NONE;
};

}  // namespace platform
