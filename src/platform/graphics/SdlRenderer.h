#pragma once

#include <array>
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
#include "platform/graphics/FrameRecord.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Letterbox.h"
#include "platform/graphics/Patches.h"
#include "platform/graphics/SdlWindow.h"
#include "platform/graphics/ShelfPacker.h"
#include "platform/graphics/Workers.h"

namespace platform {

/// Draws through SDL's OpenGL renderer, gathering runs of like quads into one call.
///
/// A frame is only recorded while it is drawn. When it ends, it is compared with the last one, and only where the two
/// differ is it drawn again, over the kept picture of the last frame, which is then shown. A frame equal to the last
/// one draws and shows nothing.
///
/// Pictures are read on a few threads of their own, so that asking for one never holds up a frame: until it is
/// ready, the quads that use it draw nothing, and a large one goes up to the graphics driver a band at a time over
/// several frames. A large letter with a thick outline is outlined on a thread too; the letters asked for meanwhile
/// wait with it, and all show together once it is done.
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
    /// The quads of a picture that is asked for are drawn next, so the answer is found as Find finds it.
    bool IsReady(TextureId texture) const override { return Find(texture) && mFound[texture % mFound.size()].ready; }
    GlyphImage Glyph(Face face, char32_t character, int pixelSize, int outlinePixels) override;
    int GlyphGeneration() const override { return mGlyphGeneration; }

    void BeginFrame() override;
    void DrawQuads(TextureId texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal) override;
    void SetClip(std::optional<Rect> clip) override;
    void EndFrame() override;
    int Covers() const override { return mInFrame ? mFrame.covers() : 0; }
    void RestartFrame() override;

    float PixelScale() const override;
    bool SavePng(const std::filesystem::path& file) override;

    void SetRedraw(Redraw redraw) override { mRedraw = redraw; }
    DrawCounts Counts() const override { return mCounts; }
    void RedrawWhole() override { mWholeNext = true; }
    /// For tests that prove a hidden change is caught: while on, frames are compared without their quads' colours.
    void OverlookTints(bool overlook) { mOverlookTints = overlook; }
    /// For tests that prove leaving out what is painted over changes nothing: while on, every quad is drawn.
    void DrawCovered(bool draw) { mDrawCovered = draw; }
    /// For tests of a window that does not keep what it shows: while on, the renderer keeps a copy of each frame of
    /// its own and puts it back before drawing the next, whatever the window promises.
    void KeepOwnCopy(bool own) {
        mOwnCopy = own;
        mWholeNext = true;
    }
    /// Writes the first frame of Redraw::Checked that differed, as drawn by changes and as drawn whole; false when
    /// there was none or it cannot be written.
    bool SaveFirstMismatch(const std::filesystem::path& byChanges, const std::filesystem::path& whole) const;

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
        std::shared_ptr<ClearMap> clear = nullptr;
    };
    struct Texture {
        TexturePtr handle;
        bool opaque = false;
        /// Only for a large picture that is not opaque.
        std::vector<Patch> patches = {};
        /// Changes with every upload into the texture, so that what was drawn from it may be told from what will be.
        std::uint64_t version = 0;
        /// Only for one that is not opaque.
        std::shared_ptr<ClearMap> clear = nullptr;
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
        std::shared_ptr<ClearMap> clear = nullptr;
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
    /// A letter being outlined, whose place in its page stays clear until it is done.
    struct Outlining {
        TextureId page;
        ShelfPacker::Place place;
        std::future<Image> image;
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
    /// Places the letter, grown by its outline, in a page, and outlines it there now or on a worker.
    GlyphImage AddGlyph(GlyphBitmap bitmap, int outlinePixels);
    /// Puts the letters outlined meanwhile into their pages, all at once, when all are done or once `wait` has waited
    /// for them; true when there were any.
    bool TakeGlyphs(bool wait);
    void ForgetGlyphs();
    void FitToWindow();
    /// Marks what a texture holds as new, after something was put into it.
    void Touched(TextureId id);
    const Texture* Find(TextureId id) const;
    /// Draws the frame whole into the window, past the kept picture.
    void DrawStraight();
    /// Draws where the frame differs from the last over the kept picture, or whole when that costs less; `same` says
    /// that it draws what the last one drew.
    void DrawChanges(bool same);
    /// Whether the window holds the last frame for the next to be drawn over, so that no copy of it is kept.
    bool DrawsOverShown() const { return !mOwnCopy && mWindow->keepsShownFrame(); }
    /// Draws where the frame differs from the last over what the window still holds of it.
    void DrawOverShown(std::span<const PixelRect> areas);
    /// Puts a picture of the frame's size into the window, pixel for pixel.
    void PutBack(std::span<const std::uint32_t> pixels);
    /// Counts a mismatch of Redraw::Checked when the two pictures differ; true when they do not.
    bool Check(std::vector<std::uint32_t> byChanges, std::vector<std::uint32_t> whole);
    /// Makes the kept picture anew, black, when there is none of the letterboxed size.
    void KeepFrame();
    /// Draws the frame's quads anew inside each rectangle, counting the pixels that they cover. Drawn `plainly`, as the
    /// reference that the others are checked against, every quad of the frame is drawn over black; otherwise what a
    /// later quad paints over in the rectangle is left out.
    std::uint64_t Replay(const FrameRecord& frame, std::span<const PixelRect> areas, bool plainly = false);
    /// Reads what was drawn inside `area` into the kept picture.
    void Keep(const PixelRect& area);
    /// The frame drawn whole, read back.
    std::vector<std::uint32_t> DrawWhole();
    /// What the window holds of the frame, read back.
    std::vector<std::uint32_t> DrawnPixels();
    void Show();
    /// Hears of what the drawing context has lost.
    static int SDLCALL OnEvent(void* self, SDL_Event* event);
    void DrawNow(TextureId texture, std::span<const Vertex> vertices, Blend blend);
    /// Sets the drawing context's clip, which only what is gathered after the next Flush() meets.
    void ClipNow(std::optional<PixelRect> clip);
    /// Adds a quad to the runs to be drawn, inside `mGatherClip`.
    void Gather(SDL_Texture* texture, std::span<const Vertex> vertices, Blend blend, bool opaque);
    /// Draws the runs gathered so far, in order.
    void Flush();

    std::unique_ptr<SdlWindow> mWindow;
    /// Until the window is open, its size is read from here when it is first needed.
    mutable OpeningWindow mOpening;
    SDL_Renderer* mRenderer = nullptr;
    Fonts& mFonts;
    mutable Letterbox mLetterbox;
    /// The window's size in pixels when the last frame was drawn.
    std::pair<int, int> mOutput{0, 0};
    /// The clip asked for, in device pixels, and the one that the drawing context has.
    std::optional<PixelRect> mClip, mClipNow;

    std::unordered_map<TextureId, Texture> mTextures;
    /// Freed while a frame was being recorded, so kept until it is drawn.
    std::unordered_map<TextureId, Texture> mFreed;
    TextureId mLastTexture = kNoTexture;
    /// What Find found lately, by a few bits of the id, until a texture is added or freed, and whether it was ready
    /// to draw rather than only kept for the frame being recorded.
    struct Found {
        TextureId id = kNoTexture;
        const Texture* texture = nullptr;
        bool ready = false;
    };
    mutable std::array<Found, 64> mFound{};
    std::uint64_t mUploads = 0;

    std::unordered_map<std::uint64_t, GlyphImage> mGlyphs;
    std::vector<GlyphPage> mGlyphPages;
    int mGlyphGeneration = 0;

    std::unordered_map<TextureId, Reading> mReading;
    std::deque<Uploading> mUploading;
    std::vector<KeptGlyph> mKeptGlyphs;
    std::vector<Outlining> mOutlining;
    int mFramesShown = 0;

    Redraw mRedraw = Redraw::Changes;
    DrawCounts mCounts;
    bool mOverlookTints = false;
    bool mDrawCovered = false;
    bool mOwnCopy = false;
    bool mInFrame = false;
    /// Set from SDL's event watch, on whatever thread reports the loss of what was drawn.
    std::atomic<bool> mWholeNext = true;
    FrameRecord mFrame, mLastFrame;
    /// The last frame shown, in the window's pixel format, and a texture of it that puts it back before each frame is
    /// drawn over it: what the window shows after it is presented is lost.
    std::vector<std::uint32_t> mKeptPixels;
    TexturePtr mKept;
    /// When the last frame was drawn straight into the window, the kept picture is older than what is shown.
    bool mKeptIsOld = false;
    /// The first frame of Redraw::Checked that differed, as drawn by changes and whole.
    struct Mismatch {
        int width, height;
        std::vector<std::uint32_t> byChanges, whole;
    };
    std::optional<Mismatch> mFirstMismatch;

    /// Quads of one texture, blend and clip, to be drawn in one call.
    struct Run {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::optional<PixelRect> clip;
        std::vector<SDL_Vertex> vertices;
        /// The pixels that each quad may touch, those of each few quads in turn, and all of them.
        std::vector<PixelRect> touched;
        std::vector<PixelRect> groups;
        PixelRect hull;
    };
    /// Whether a quad of the run may touch a pixel of `area`.
    static bool Touches(const Run& run, const PixelRect& area);
    /// The first `mRunCount` are waiting to be drawn, in the order that `mOrder` gives; the others keep their room
    /// for later frames.
    std::vector<Run> mRuns;
    std::size_t mRunCount = 0;
    std::vector<std::uint32_t> mOrder;
    std::optional<PixelRect> mGatherClip;
    std::vector<SDL_Vertex> mQuad;
    std::vector<int> mQuadIndices;

    /// Last, so that no worker outlives what it might touch.
    Workers mSmallReader{1}, mLargeReader{1}, mOutliner{2};
};

}  // namespace platform
