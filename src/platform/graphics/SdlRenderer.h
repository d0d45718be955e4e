#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Letterbox.h"
#include "platform/graphics/Patches.h"
#include "platform/graphics/SdlWindow.h"
#include "platform/graphics/ShelfPacker.h"
#include "platform/graphics/Workers.h"

namespace platform {

/// Draws through SDL's OpenGL renderer, gathering runs of like quads into one call.
///
/// Pictures are read on a few threads of their own, so that asking for one never holds up a frame: until it is
/// ready, the quads that use it draw nothing, and a large one goes up to the graphics driver a band at a time over
/// several frames.
///
/// It may be made while its window is still opening. The frames drawn until then are not shown, and nobody waits for
/// them: the pictures and letters that they use are made ready meanwhile, and the first frame drawn once the window
/// is open shows them all.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(std::unique_ptr<SdlWindow> window, Fonts& fonts);
    SdlRenderer(OpeningWindow window, Fonts& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId LoadTexture(const std::filesystem::path& file, float scale = 1) override;
    void FreeTexture(TextureId texture) override;
    bool AwaitPictures() override;
    bool IsReady(TextureId texture) const override { return mTextures.contains(texture); }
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
        /// Changes with every upload into the texture, so that what was drawn from it may be told from what will be.
        std::uint64_t version = 0;
    };
    /// A large picture that a worker reads a band of rows at a time, for the main thread to upload as the bands
    /// come, so that it is never held whole outside its texture. The worker waits while too many bands wait.
    struct Stream {
        std::mutex mutex;
        std::condition_variable taken;
        int width = 0, height = 0;
        std::deque<Image> bands;
        bool finished = false, failed = false, wanted = true;
        bool opaque = true;
        std::vector<Patch> patches;
    };
    /// A picture being read, whole or in bands. One read on a worker is not wanted any more once its texture has been
    /// freed.
    struct Reading {
        std::future<std::optional<Prepared>> picture;
        std::shared_ptr<std::atomic<bool>> wanted = nullptr;
        std::shared_ptr<Stream> stream = nullptr;
        /// Of a stream, with the rows uploaded so far.
        TexturePtr texture = nullptr;
        int rowsDone = 0;
    };
    /// A picture read and on its way into its texture, which is drawn from only once all its rows are in.
    struct Uploading {
        TextureId id;
        Prepared picture;
        TexturePtr texture;
        int rowsDone = 0;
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

    static std::optional<Prepared> Prepare(const std::filesystem::path& file, float scale);
    static void ReadInBands(const std::filesystem::path& file, Stream& stream);
    /// Uploads what has come of a stream, up to `pixels`; true once the picture is whole or cannot be.
    bool TakeBands(TextureId id, Reading& reading, std::size_t& pixels);
    void Open();
    /// Starts the upload of the pictures that have been read, then uploads up to `pixels` of them.
    void TakePictures(std::size_t pixels);
    void AddTexture(TextureId id, Texture texture);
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

    std::unordered_map<TextureId, Reading> mReading;
    std::deque<Uploading> mUploading;
    std::uint64_t mUploads = 0;
    std::vector<KeptGlyph> mKeptGlyphs;
    int mFramesShown = 0;

    std::vector<SDL_Vertex> mBatch;
    std::vector<int> mQuadIndices;
    SDL_Texture* mBatchTexture = nullptr;
    SDL_BlendMode mBatchBlend = SDL_BLENDMODE_NONE;

    /// Last, so that no worker outlives what it might touch.
    Workers mSmallReader{1}, mLargeReader{1};
};

}  // namespace platform
