#pragma once

#include <chrono>
#include <future>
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
///
/// It may be made while its window is still opening. The frames drawn until then are not shown, and nobody waits for
/// them: the pictures and letters that they use are made ready meanwhile, each picture on a thread of its own, and
/// the first frame drawn once the window is open shows them all.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(std::unique_ptr<SdlWindow> window, Fonts& fonts);
    SdlRenderer(OpeningWindow window, Fonts& fonts);

    TextureId LoadTexture(const std::filesystem::path& file, int halvings = 0) override;
    void FreeTexture(TextureId texture) override;
    GlyphImage Glyph(Face face, char32_t character, int pixelSize, int outlinePixels) override;
    int GlyphGeneration() const override { return mGlyphGeneration; }

    void BeginFrame() override;
    void DrawQuads(TextureId texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal) override;
    void SetClip(std::optional<Rect> clip) override;
    void EndFrame() override;

    float PixelScale() const override;
    bool SavePng(const std::filesystem::path& file) override;

    bool IsShowing() const override { return mRenderer != nullptr; }
    int framesShown() const { return mFramesShown; }

    /// Null while the window is opening.
    SDL_Window* windowIfOpen();
    /// Waits for the window to open; throws std::runtime_error when it cannot.
    SDL_Window* window();
    /// Waits until `until`, or only until the window opens if it is still opening: true then, as nothing shows yet.
    bool WaitForWindow(std::chrono::steady_clock::time_point until);

private:
    /// A picture ready to become a texture.
    struct Prepared {
        Image image;
        bool opaque = false;
        std::vector<Patch> patches;
    };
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
    /// A letter drawn before there was a window to put it in.
    struct KeptGlyph {
        TextureId page;
        Image image;
        ShelfPacker::Place place;
    };

    static std::optional<Prepared> Prepare(const std::filesystem::path& file, int halvings);
    void Open();
    TextureId AddTexture(Prepared picture, TextureId id);
    /// Nothing when the file cannot be read in bands.
    std::optional<TextureId> AddTextureInBands(const std::filesystem::path& file);
    TextureId AddBlankPage(TextureId id);
    GlyphImage AddGlyph(const GlyphBitmap& bitmap);
    void ForgetGlyphs();
    void FitToWindow();
    void Clear();
    void DrawNow(TextureId texture, std::span<const Vertex> vertices, Blend blend);
    void ClipNow(std::optional<Rect> clip);
    void Gather(SDL_Texture* texture, std::span<const Vertex> vertices, Blend blend, bool opaque);
    void Flush();

    std::unique_ptr<SdlWindow> mWindow;
    /// Until the window is open, its size is read from here when it is first needed.
    mutable OpeningWindow mOpening;
    SDL_Renderer* mRenderer = nullptr;
    Fonts& mFonts;
    mutable Letterbox mLetterbox;
    std::optional<Rect> mClip;

    std::unordered_map<TextureId, Texture> mTextures;
    TextureId mLastTexture = kNoTexture;

    std::unordered_map<std::uint64_t, GlyphImage> mGlyphs;
    std::vector<GlyphPage> mGlyphPages;
    int mGlyphGeneration = 0;

    std::unordered_map<TextureId, std::future<std::optional<Prepared>>> mReading;
    std::vector<KeptGlyph> mKeptGlyphs;
    int mFramesShown = 0;

    std::vector<SDL_Vertex> mBatch;
    std::vector<int> mQuadIndices;
    SDL_Texture* mBatchTexture = nullptr;
    SDL_BlendMode mBatchBlend = SDL_BLENDMODE_NONE;
};

}  // namespace platform
