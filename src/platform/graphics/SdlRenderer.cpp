#include "platform/graphics/SdlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/graphics/Coverage.h"
#include "platform/graphics/Overdraw.h"

namespace platform {
namespace {

constexpr int kGlyphPageSize = 1024;
/// Resizing the window asks for every glyph at ever new sizes; past this many pages the cache starts afresh.
constexpr std::size_t kMostGlyphPages = 8;
/// A letter whose outline covers this many pixels or more is outlined on a worker, and shows a frame or two late.
constexpr int kSlowOutlinePixels = 64 * 64;
constexpr std::size_t kLargePicturePixels = 400 * 400;
constexpr int kBlankBandRows = 64;
constexpr std::size_t kBandPixels = 64 * 1024;
/// The frame as it is shown, and as it is read back to be compared or saved.
constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kDamageCell = 8;
/// Each rectangle of damage is a pass over the frame's quads; past this many, the passes cost more than the pixels
/// that more rectangles leave out. A software driver also keeps memory for every draw of a pass: at 32 rectangles a
/// visit to the town and a run peaks about 7 MB higher than at 20, for 2% less fill.
constexpr std::size_t kMostDamageRectangles = 20;
constexpr double kMostKeptShare = 0.5;
/// A stream's bands that may wait to be uploaded before its worker waits in turn.
constexpr std::size_t kMostBandsWaiting = 8;
/// What goes up to the driver in one frame, at most, of the pictures that have been read meanwhile.
constexpr std::size_t kUploadPixelsPerFrame = 1024 * 1024;
/// The pixels of the PNG by its header, or nothing when the file is missing or of another kind, which is then known
/// as unreadable at once.
std::optional<std::size_t> PngPixels(const std::filesystem::path& file) {
    constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    unsigned char header[sizeof kStart + 8] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(kStart, kStart + sizeof kStart, header)) {
        return std::nullopt;
    }
    const auto number = [&](int at) {
        return std::size_t(header[at]) << 24 | std::size_t(header[at + 1]) << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return number(sizeof kStart) * number(sizeof kStart + 4);
}

/// With premultiplied colours, adding is blending that hides nothing of what lies beneath.
SDL_Color Tint(Rgba color, Blend blend) {
    const auto scaled = [&](int channel) { return Uint8((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? Uint8(0) : color.a};
}

/// White, with a clear border of one pixel so that filtering never reaches a neighbour in the page.
Image PaddedWhite(const GlyphBitmap& bitmap) {
    Image image{bitmap.width + 2, bitmap.height + 2, {}};
    image.pixels.resize(image.width * image.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            image.pixels[(y + 1) * image.width + x + 1] = bitmap.coverage[y * bitmap.width + x] * 0x01010101u;
        }
    }
    return image;
}

/// Patches of a turned picture would not meet exactly, and those of a gradient would need colours of their own.
bool IsWholeUprightPicture(std::span<const Vertex> quad) {
    return quad.size() == 4 && quad[0].u == 0 && quad[0].v == 0 && quad[2].u == 1 && quad[2].v == 1 &&
           quad[0].y == quad[1].y && quad[0].x == quad[3].x && quad[0].color == quad[2].color;
}

/// Quads of a run whose bounds are held together, so that a quad that lies apart from them is not held against each.
constexpr std::size_t kQuadsInGroup = 16;

/// As `!a.Intersection(b).empty()`, but inline, as it is asked of many rectangles for every quad gathered.
[[gnu::always_inline]] inline bool Overlap(const PixelRect& a, const PixelRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

void Upload(SDL_Texture* texture, const Image& image, int x, int y) {
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(texture, &area, image.pixels.data(), image.width * sizeof(std::uint32_t));
}

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<SdlWindow> window, Fonts& fonts)
    : mWindow(std::move(window)), mRenderer(mWindow->renderer()), mFonts(fonts) {
    SDL_AddEventWatch(OnEvent, this);
    FitToWindow();
}

SdlRenderer::SdlRenderer(OpeningWindow window, Fonts& fonts) : mOpening(std::move(window)), mFonts(fonts) {}

SdlRenderer::~SdlRenderer() {
    if (mRenderer) SDL_DelEventWatch(OnEvent, this);
    // A worker that waits for a stream's bands to be taken gives up, so that it can end.
    for (auto& [id, reading] : mReading) {
        if (!reading.stream) continue;
        const std::lock_guard lock(reading.stream->mutex);
        reading.stream->wanted = false;
        reading.stream->taken.notify_all();
    }
}

// A reset context may have lost the kept picture or the textures, and an uncovered window what was shown.
int SDLCALL SdlRenderer::OnEvent(void* self, SDL_Event* event) {
    const bool lost = event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET ||
                      (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED);
    if (lost) static_cast<SdlRenderer*>(self)->mWholeNext = true;
    return 0;
}

SDL_Window* SdlRenderer::windowIfOpen() {
    const auto now = std::chrono::seconds(0);
    if (!mRenderer && mOpening.window.wait_for(now) == std::future_status::ready) Open();
    return mWindow ? mWindow->window() : nullptr;
}

SDL_Window* SdlRenderer::window() {
    if (!mRenderer) Open();
    return mWindow->window();
}

void SdlRenderer::Open() {
    mWindow = mOpening.window.get();
    mRenderer = mWindow->renderer();
    SDL_AddEventWatch(OnEvent, this);
    FitToWindow();
    AwaitPictures();
    for (const GlyphPage& page : mGlyphPages) AddBlankPage(page.texture);
    for (const KeptGlyph& glyph : std::exchange(mKeptGlyphs, {})) {
        if (const auto page = mTextures.find(glyph.page); page != mTextures.end()) {
            Upload(page->second.handle.get(), glyph.image, glyph.place.x, glyph.place.y);
            page->second.clear->Add(glyph.place.x, glyph.place.y, glyph.image.width, glyph.image.pixels);
            Touched(glyph.page);
        }
    }
}

bool SdlRenderer::WaitForWindow(std::chrono::steady_clock::time_point until) {
    if (mRenderer || mOpening.window.wait_until(until) != std::future_status::ready) return false;
    Open();
    return true;
}

std::optional<SdlRenderer::Prepared> SdlRenderer::Prepare(const std::filesystem::path& file, float scale) {
    std::optional<Image> image = LoadImage(file);
    if (!image) return std::nullopt;
    if (scale < 1) image = Shrunk(*image, scale);
    Prepared picture{std::move(*image)};
    picture.opaque = IsOpaque(picture.image);
    if (!picture.opaque && picture.image.pixels.size() >= kLargePicturePixels) {
        picture.patches = FindPatches(picture.image);
    }
    if (!picture.opaque) {
        picture.clear = std::make_shared<ClearMap>(picture.image.width, picture.image.height);
        picture.clear->Add(0, 0, picture.image.width, picture.image.pixels);
    }
    return picture;
}

TextureId SdlRenderer::LoadTexture(const std::filesystem::path& file, float scale) {
    const std::optional<std::size_t> pixels = PngPixels(file);
    if (!pixels) return kNoTexture;
    const TextureId id = ++mLastTexture;
    if (!mRenderer) {
        // While the window opens nothing shows, so every picture is read beside the others, and all are awaited.
        mReading.emplace(id, Reading{std::async(std::launch::async, Prepare, file, scale)});
        return id;
    }
    // A large picture is read one at a time, apart from the small ones, and in bands unless it is to be shrunk.
    const bool large = *pixels >= kLargePicturePixels;
    if (large && scale >= 1) {
        auto stream = std::make_shared<Stream>();
        mReading.emplace(id, Reading{.stream = stream});
        mLargeReader.Add([stream, file] { ReadInBands(file, *stream); });
        return id;
    }
    auto picture = std::make_shared<std::promise<std::optional<Prepared>>>();
    auto wanted = std::make_shared<std::atomic<bool>>(true);
    mReading.emplace(id, Reading{picture->get_future(), wanted});
    Workers& reader = large ? mLargeReader : mSmallReader;
    reader.Add([picture, wanted, file, scale] {
        // One that cannot be read shows nothing.
        try {
            picture->set_value(*wanted ? Prepare(file, scale) : std::nullopt);
        } catch (...) {
            picture->set_value(std::nullopt);
        }
    });
    return id;
}

// On a worker.
void SdlRenderer::ReadInBands(const std::filesystem::path& file, Stream& stream) {
    const auto finish = [&stream](bool failed) {
        const std::lock_guard lock(stream.mutex);
        stream.finished = true;
        stream.failed = failed;
    };
    // Only a picture of plain colours lies row after row in its file; another is read whole, as one band.
    const std::unique_ptr<BandReader> reader = BandReader::Open(file);
    std::optional<Image> whole = reader ? std::nullopt : LoadImage(file);
    if (!reader && !whole) return finish(true);
    const int width = reader ? reader->width() : whole->width, height = reader ? reader->height() : whole->height;
    const bool withoutAlpha = reader && reader->withoutAlpha();
    {
        const std::lock_guard lock(stream.mutex);
        stream.width = width;
        stream.height = height;
    }
    const int bandRows = int(std::max<std::size_t>(kBandPixels / width, 1));
    bool opaque = true;
    PatchFinder patches(width, height);
    auto clear = std::make_shared<ClearMap>(width, height);
    for (int top = 0; top < height;) {
        Image band;
        if (whole) {
            band = std::move(*whole);
        } else if (!reader->Read(band, bandRows)) {
            return finish(true);
        }
        opaque = opaque && (withoutAlpha || IsOpaque(band));
        if (!withoutAlpha) {
            patches.Add(band.pixels);
            clear->Add(0, top, width, band.pixels);
        }
        top += band.height;
        std::unique_lock lock(stream.mutex);
        stream.taken.wait(lock, [&stream] { return stream.bands.size() < kMostBandsWaiting || !stream.wanted; });
        if (!stream.wanted) return;
        stream.bands.push_back(std::move(band));
    }
    std::vector<Patch> found = opaque ? std::vector<Patch>{} : patches.Finish();
    const std::lock_guard lock(stream.mutex);
    stream.opaque = opaque;
    stream.patches = std::move(found);
    if (!opaque) stream.clear = std::move(clear);
    stream.finished = true;
}

bool SdlRenderer::TakeBands(TextureId id, Reading& reading, std::size_t& pixels) {
    Stream& stream = *reading.stream;
    std::unique_lock lock(stream.mutex);
    if (stream.failed) return true;
    if (stream.width == 0) return false;
    if (!reading.texture) {
        reading.texture.reset(
            SDL_CreateTexture(mRenderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, stream.width, stream.height));
        if (!reading.texture) {
            stream.wanted = false;
            stream.taken.notify_all();
            return true;
        }
    }
    while (pixels > 0 && !stream.bands.empty()) {
        const Image band = std::move(stream.bands.front());
        stream.bands.pop_front();
        stream.taken.notify_all();
        lock.unlock();
        Upload(reading.texture.get(), band, 0, reading.rowsDone);
        reading.rowsDone += band.height;
        pixels -= std::min(pixels, band.pixels.size());
        lock.lock();
    }
    if (!stream.finished || !stream.bands.empty()) return false;
    AddTexture(id, {std::move(reading.texture), stream.opaque, std::move(stream.patches), 0, std::move(stream.clear)});
    return true;
}

bool SdlRenderer::AwaitPictures() {
    if (!mRenderer) return false;
    const bool waited = TakeGlyphs(true) || !mReading.empty() || !mUploading.empty();
    for (;;) {
        TakePictures(SIZE_MAX);
        if (mReading.empty() && mUploading.empty()) return waited;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SdlRenderer::TakePictures(std::size_t pixels) {
    for (auto reading = mReading.begin(); reading != mReading.end();) {
        if (reading->second.stream ||
            reading->second.picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++reading;
            continue;
        }
        if (std::optional<Prepared> picture = reading->second.picture.get()) {
            mUploading.push_back({reading->first, std::move(*picture)});
        }
        reading = mReading.erase(reading);
    }
    while (!mUploading.empty()) {
        Uploading& next = mUploading.front();
        const Image& image = next.picture.image;
        if (!next.texture) {
            next.texture.reset(
                SDL_CreateTexture(mRenderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
            if (!next.texture) {
                mUploading.pop_front();
                continue;
            }
        }
        if (pixels == 0) break;
        // At least a row each frame, however wide.
        const int rows = int(std::clamp<std::size_t>(pixels / image.width, 1, image.height - next.rowsDone));
        const SDL_Rect area{0, next.rowsDone, image.width, rows};
        SDL_UpdateTexture(next.texture.get(), &area, image.pixels.data() + std::size_t(next.rowsDone) * image.width,
                          image.width * sizeof(std::uint32_t));
        next.rowsDone += rows;
        pixels -= std::min(pixels, std::size_t(rows) * image.width);
        if (next.rowsDone < image.height) continue;
        AddTexture(next.id, {std::move(next.texture), next.picture.opaque, std::move(next.picture.patches), 0,
                             std::move(next.picture.clear)});
        mUploading.pop_front();
    }
    for (auto reading = mReading.begin(); reading != mReading.end();) {
        const bool done = reading->second.stream && TakeBands(reading->first, reading->second, pixels);
        reading = done ? mReading.erase(reading) : std::next(reading);
    }
}

void SdlRenderer::AddTexture(TextureId id, Texture texture) {
    texture.version = ++mUploads;
    mTextures[id] = std::move(texture);
    mFound.fill({});
}

// A band at a time, so that clearing a page needs no buffer of the page's size.
TextureId SdlRenderer::AddBlankPage(TextureId id) {
    TexturePtr texture(
        SDL_CreateTexture(mRenderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, kGlyphPageSize, kGlyphPageSize));
    if (!texture) return kNoTexture;
    const Image band{kGlyphPageSize, kBlankBandRows, std::vector<std::uint32_t>(kGlyphPageSize * kBlankBandRows)};
    for (int y = 0; y < kGlyphPageSize; y += kBlankBandRows) Upload(texture.get(), band, 0, y);
    AddTexture(id, {std::move(texture), false, {}, 0, std::make_shared<ClearMap>(kGlyphPageSize, kGlyphPageSize)});
    mLastTexture = std::max(mLastTexture, id);
    return id;
}

// A picture still being read is read to its end, or not at all if it has not begun, and then dropped.
void SdlRenderer::FreeTexture(TextureId texture) {
    if (const auto reading = mReading.find(texture); reading != mReading.end()) {
        if (reading->second.wanted) *reading->second.wanted = false;
        if (const std::shared_ptr<Stream> stream = reading->second.stream) {
            const std::lock_guard lock(stream->mutex);
            stream->wanted = false;
            stream->taken.notify_all();
        }
        mReading.erase(reading);
    }
    std::erase_if(mUploading, [texture](const Uploading& uploading) { return uploading.id == texture; });
    const auto found = mTextures.find(texture);
    if (found == mTextures.end()) return;
    // The frame being recorded may still draw it.
    if (mInFrame) mFreed.insert_or_assign(texture, std::move(found->second));
    mTextures.erase(found);
    mFound.fill({});
}

void SdlRenderer::Touched(TextureId id) {
    if (const auto found = mTextures.find(id); found != mTextures.end()) found->second.version = ++mUploads;
}

const SdlRenderer::Texture* SdlRenderer::Find(TextureId id) const {
    // A frame asks for the few textures that it draws with many times over, in turn.
    Found& found = mFound[id % mFound.size()];
    if (id == found.id && id != kNoTexture) return found.texture;
    found.id = id;
    found.ready = false;
    if (const auto texture = mTextures.find(id); texture != mTextures.end()) {
        found.ready = true;
        return found.texture = &texture->second;
    }
    if (const auto texture = mFreed.find(id); texture != mFreed.end()) return found.texture = &texture->second;
    return found.texture = nullptr;
}

GlyphImage SdlRenderer::Glyph(Face face, char32_t character, int pixelSize, int outlinePixels) {
    const std::uint64_t key = std::uint64_t(face) << 56 | std::uint64_t(std::uint16_t(pixelSize)) << 40 |
                              std::uint64_t(std::uint16_t(outlinePixels)) << 24 | character;
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return known->second;
    return mGlyphs[key] = AddGlyph(mFonts.Rasterize(face, character, pixelSize, 0), outlinePixels);
}

GlyphImage SdlRenderer::AddGlyph(GlyphBitmap bitmap, int outlinePixels) {
    if (bitmap.coverage.empty()) return {};
    // The outline grows the letter by as much all round, and a clear border keeps it from its neighbours.
    const int grownWidth = bitmap.width + 2 * std::max(outlinePixels, 0), width = grownWidth + 2;
    const int grownHeight = bitmap.height + 2 * std::max(outlinePixels, 0), height = grownHeight + 2;
    if (std::max(width, height) > kGlyphPageSize) return {};

    auto place = mGlyphPages.empty() ? std::nullopt : mGlyphPages.back().packer.Add(width, height);
    if (!place) {
        // Without a window the page is made when the window opens.
        const TextureId page = mRenderer ? AddBlankPage(mLastTexture + 1) : ++mLastTexture;
        if (page == kNoTexture) return {};
        mGlyphPages.push_back({page, ShelfPacker(kGlyphPageSize)});
        place = mGlyphPages.back().packer.Add(width, height);
    }
    const TextureId page = mGlyphPages.back().texture;
    constexpr float kTexel = 1.0f / kGlyphPageSize;
    const float left = float(bitmap.left - std::max(outlinePixels, 0)),
                top = float(bitmap.top - std::max(outlinePixels, 0));
    const GlyphImage glyph{page,
                           {place->x * kTexel, place->y * kTexel, width * kTexel, height * kTexel},
                           {left - 1.0f, top - 1.0f, float(width), float(height)}};
    const bool slow = outlinePixels > 0 && grownWidth * grownHeight >= kSlowOutlinePixels;
    if (!mRenderer) {
        mKeptGlyphs.push_back({page, PaddedWhite(Dilated(bitmap, outlinePixels)), *place});
    } else if (slow || !mOutlining.empty()) {
        // Until the letters being outlined are done, the others wait with them, so that a word shows whole.
        auto outlined = std::make_shared<std::promise<Image>>();
        mOutlining.push_back({page, *place, outlined->get_future()});
        const auto outline = [outlined, bitmap = std::move(bitmap), outlinePixels] {
            try {
                outlined->set_value(PaddedWhite(Dilated(bitmap, outlinePixels)));
            } catch (...) {
                outlined->set_value({});
            }
        };
        slow ? mOutliner.Add(outline) : outline();
    } else {
        const Image image = PaddedWhite(Dilated(bitmap, outlinePixels));
        Texture& texture = mTextures.at(page);
        Upload(texture.handle.get(), image, place->x, place->y);
        texture.clear->Add(place->x, place->y, image.width, image.pixels);
        Touched(page);
    }
    return glyph;
}

bool SdlRenderer::TakeGlyphs(bool wait) {
    if (mOutlining.empty()) return false;
    const auto ready = [](const Outlining& glyph) {
        return glyph.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (!wait && !std::ranges::all_of(mOutlining, ready)) return false;
    for (Outlining& glyph : std::exchange(mOutlining, {})) {
        const Image image = glyph.image.get();
        const auto page = mTextures.find(glyph.page);
        if (image.pixels.empty() || page == mTextures.end()) continue;
        Upload(page->second.handle.get(), image, glyph.place.x, glyph.place.y);
        page->second.clear->Add(glyph.place.x, glyph.place.y, image.width, image.pixels);
        Touched(glyph.page);
    }
    return true;
}

void SdlRenderer::ForgetGlyphs() {
    for (const GlyphPage& page : mGlyphPages) FreeTexture(page.texture);
    mGlyphPages.clear();
    mKeptGlyphs.clear();
    mOutlining.clear();
    mGlyphs.clear();
    ++mGlyphGeneration;
}

void SdlRenderer::FitToWindow() {
    std::pair<int, int> output;
    SDL_GetRendererOutputSize(mRenderer, &output.first, &output.second);
    if (std::exchange(mOutput, output) != output) mWholeNext = true;
    mLetterbox = Letterbox::Fit(output.first, output.second);
    const SDL_Rect viewport{mLetterbox.x, mLetterbox.y, mLetterbox.width, mLetterbox.height};
    SDL_RenderSetViewport(mRenderer, &viewport);
}

float SdlRenderer::PixelScale() const {
    if (!mRenderer && mOpening.size.valid()) {
        const auto [width, height] = mOpening.size.get();
        mLetterbox = Letterbox::Fit(width, height);
    }
    return mLetterbox.scale;
}

void SdlRenderer::BeginFrame() {
    if (mGlyphPages.size() > kMostGlyphPages) {
        ForgetGlyphs();
        mWholeNext = true;
    }
    mInFrame = false;
    if (!windowIfOpen()) return;
    TakePictures(kUploadPixelsPerFrame);
    TakeGlyphs(false);
    FitToWindow();
    mFrame.Begin(mLetterbox.width, mLetterbox.height, mLetterbox.scale, &mLastFrame);
    mClip.reset();
    mInFrame = true;
}

void SdlRenderer::RestartFrame() {
    if (!mInFrame) return;
    mFrame.Begin(mLetterbox.width, mLetterbox.height, mLetterbox.scale, &mLastFrame);
    mClip.reset();
}

void SdlRenderer::DrawQuads(TextureId id, std::span<const Vertex> vertices, Blend blend) {
    if (!mRenderer && mOpening.awaited) *mOpening.awaited = true;
    if (!mInFrame) return;
    // Only a picture that is there to draw can hide what lies beneath it.
    const Texture* texture = id == kNoTexture ? nullptr : Find(id);
    mFrame.Add(id, blend, mClip, vertices, id == kNoTexture || (texture && texture->handle && texture->opaque));
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    if (!mInFrame) return;
    mClip.reset();
    if (clip) mClip = ClipPixels(*clip, mLetterbox.scale, mLetterbox.width, mLetterbox.height);
}

void SdlRenderer::EndFrame() {
    if (!std::exchange(mInFrame, false)) return;
    ++mCounts.frames;
    mFrame.Stamp(
        [this](TextureId id) {
            const Texture* texture = Find(id);
            return texture ? texture->version : 0;
        },
        [this](TextureId id) {
            const Texture* texture = Find(id);
            return texture ? std::shared_ptr<const ClearMap>(texture->clear) : nullptr;
        },
        [this](TextureId id) -> const ClearMap* {
            const Texture* texture = Find(id);
            return texture ? texture->clear.get() : nullptr;
        });
    // A frame that draws what the last one drew records nothing of its own, and the last one's record stands for it.
    const bool same = mFrame.sameAsLast();
    if (same) std::swap(mFrame, mLastFrame);
    mCounts.pixelsFilledWhole += std::uint64_t(mFrame.coveredPixels());
    if (mRedraw == Redraw::Whole) {
        // The reference for the others.
        DrawStraight();
    } else {
        DrawChanges(same);
    }
    std::swap(mFrame, mLastFrame);
    mFreed.clear();
    mFound.fill({});
}

void SdlRenderer::DrawStraight() {
    const PixelRect whole = mFrame.frame();
    ClipNow(std::nullopt);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    mCounts.pixelsFilled += Replay(mFrame, {&whole, 1}, mRedraw == Redraw::Whole);
    // A window that keeps what it shows holds this frame for the next to be drawn over. Otherwise, a check compares
    // every later frame with what is shown, so it keeps this one.
    if (!DrawsOverShown()) {
        mKeptIsOld = mRedraw != Redraw::Checked;
        if (!mKeptIsOld) {
            KeepFrame();
            Keep(whole);
        }
    }
    Show();
}

void SdlRenderer::DrawChanges(bool same) {
    const bool overShown = DrawsOverShown();
    if (!overShown) KeepFrame();
    const PixelRect whole = mFrame.frame();
    std::vector<PixelRect> areas;
    if (mWholeNext.exchange(false)) {
        areas = {whole};
    } else if (!same) {
        // Damage is gathered in cells of a grid over the window, as a few rectangles are drawn faster than many: a
        // finer grid fills less but costs more to gather.
        const DamageArea damage = Damage(mLastFrame, mFrame,
                                         {.overlookTints = mOverlookTints,
                                          .mostRectangles = kMostDamageRectangles,
                                          .grid = {kDamageCell, -mLetterbox.x, -mLetterbox.y},
                                          .wholePast = kMostKeptShare});
        if (damage.markedPixels() > 0) areas = damage.rectangles();
    }
    // Past this share of the frame, drawing it whole costs less than drawing rectangle after rectangle, each over
    // what the others share, and, unless the window keeps its frames, putting the last one back and reading the
    // changes into it.
    std::int64_t damaged = 0;
    for (const PixelRect& area : areas) damaged += area.area();
    if (damaged > whole.area() * kMostKeptShare) return DrawStraight();
    if (overShown) return DrawOverShown(areas);
    // What was drawn straight is put into the kept picture with the next change.
    if (!areas.empty() && std::exchange(mKeptIsOld, false)) areas = {whole};

    std::vector<std::uint32_t> drawnWhole;
    if (mRedraw == Redraw::Checked) drawnWhole = DrawWhole();
    if (!areas.empty()) {
        // The window's picture is put back where nothing changed, and the rest is drawn as a whole frame would be.
        ClipNow(std::nullopt);
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        for (const PixelRect& piece : Outside(areas, whole)) {
            const SDL_Rect place{piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top};
            SDL_RenderCopy(mRenderer, mKept.get(), &place, &place);
        }
        mCounts.pixelsFilled += Replay(mFrame, areas);
        for (const PixelRect& area : areas) Keep(area);
    }
    if (mRedraw == Redraw::Checked && !mKeptIsOld) {
        // What the window is about to show, read whole, so that what was put back is checked as well as what was
        // drawn; with nothing drawn, the window still holds the whole frame drawn for the check.
        if (Check(areas.empty() ? mKeptPixels : DrawnPixels(), drawnWhole) && !areas.empty()) {
            Check(mKeptPixels, std::move(drawnWhole));
        }
    }
    if (!areas.empty()) Show();
}

void SdlRenderer::DrawOverShown(std::span<const PixelRect> areas) {
    if (!areas.empty()) mCounts.pixelsFilled += Replay(mFrame, areas);
    if (mRedraw == Redraw::Checked) {
        // What the window is about to show against the frame drawn whole, which then stays in the window: an equal
        // frame, which is not drawn, is checked as well.
        std::vector<std::uint32_t> shown = DrawnPixels();
        // When they differ, what the changes drew goes back into the window, as it is what would be shown.
        if (!Check(shown, DrawWhole())) PutBack(shown);
    }
    if (!areas.empty()) Show();
}

void SdlRenderer::PutBack(std::span<const std::uint32_t> pixels) {
    const TexturePtr picture(
        SDL_CreateTexture(mRenderer, kFramePixelFormat, SDL_TEXTUREACCESS_STATIC, mLetterbox.width, mLetterbox.height));
    if (!picture) return;
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), mLetterbox.width * sizeof(std::uint32_t));
    ClipNow(std::nullopt);
    SDL_RenderCopy(mRenderer, picture.get(), nullptr, nullptr);
    SDL_RenderFlush(mRenderer);
}

bool SdlRenderer::Check(std::vector<std::uint32_t> byChanges, std::vector<std::uint32_t> whole) {
    const auto colour = [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; };
    if (std::ranges::equal(byChanges, whole, colour)) return true;
    ++mCounts.mismatches;
    if (!mFirstMismatch) mFirstMismatch = {mLetterbox.width, mLetterbox.height, std::move(byChanges), std::move(whole)};
    return false;
}

void SdlRenderer::KeepFrame() {
    const std::size_t size = std::size_t(mLetterbox.width) * mLetterbox.height;
    int width = 0, height = 0;
    if (mKept && SDL_QueryTexture(mKept.get(), nullptr, nullptr, &width, &height) == 0 &&
        std::pair(width, height) == std::pair(mLetterbox.width, mLetterbox.height)) {
        return;
    }
    mWholeNext = true;
    mKeptPixels.assign(size, 0xFF000000);
    mKept.reset(
        SDL_CreateTexture(mRenderer, kFramePixelFormat, SDL_TEXTUREACCESS_STATIC, mLetterbox.width, mLetterbox.height));
    if (!mKept) throw std::runtime_error(std::string("the frame cannot be kept: ") + SDL_GetError());
    // Put back pixel for pixel.
    SDL_SetTextureBlendMode(mKept.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(mKept.get(), SDL_ScaleModeNearest);
    SDL_UpdateTexture(mKept.get(), nullptr, mKeptPixels.data(), mLetterbox.width * sizeof(std::uint32_t));
}

std::uint64_t SdlRenderer::Replay(const FrameRecord& frame, std::span<const PixelRect> areas, bool plainly) {
    std::uint64_t filled = 0;
    const std::vector<RecordedQuad>& quads = frame.quads();
    for (const PixelRect& area : areas) {
        Flush();
        ClipNow(area);
        // Nothing drawn before a quad that alone decides every pixel of the area shows, nor the black beneath; nor
        // does what a later quad paints over, which costs a software rasteriser as much as anything else.
        const bool leaveOut = !plainly && !mDrawCovered;
        std::size_t first = leaveOut ? quads.size() : 0;
        while (first > 0 && quads[first - 1].hides.Intersection(area) != area) --first;
        if (first > 0) {
            --first;
        } else {
            const SDL_Rect black{area.left, area.top, area.right - area.left, area.bottom - area.top};
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
            SDL_RenderFillRect(mRenderer, &black);
        }
        const std::vector<bool> hidden = leaveOut ? CoveredQuads(frame, area) : std::vector<bool>(quads.size());
        for (std::size_t index = first; index < quads.size(); ++index) {
            const RecordedQuad& quad = quads[index];
            const PixelRect covered = quad.bounds.Intersection(area);
            if (covered.empty() || hidden[index]) continue;
            filled += covered.area();
            const DrawState& state = frame.StateOf(quad);
            mGatherClip = state.clip ? state.clip->Intersection(area) : area;
            DrawNow(state.texture, quad.corners, state.blend);
        }
    }
    Flush();
    return filled;
}

void SdlRenderer::Keep(const PixelRect& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::uint32_t* const first = mKeptPixels.data() + std::size_t(area.top) * mLetterbox.width + area.left;
    const int pitch = mLetterbox.width * sizeof(std::uint32_t);
    // Read in the window's pixels, unlike drawing, which is in the viewport's.
    const SDL_Rect inWindow{mLetterbox.x + area.left, mLetterbox.y + area.top, width, height};
    SDL_RenderReadPixels(mRenderer, &inWindow, kFramePixelFormat, first, pitch);
    const SDL_Rect rect{area.left, area.top, width, height};
    SDL_UpdateTexture(mKept.get(), &rect, first, pitch);
}

std::vector<std::uint32_t> SdlRenderer::DrawWhole() {
    const PixelRect whole = mFrame.frame();
    Replay(mFrame, {&whole, 1}, true);
    return DrawnPixels();
}

std::vector<std::uint32_t> SdlRenderer::DrawnPixels() {
    std::vector<std::uint32_t> pixels(std::size_t(mLetterbox.width) * mLetterbox.height);
    const SDL_Rect inWindow{mLetterbox.x, mLetterbox.y, mLetterbox.width, mLetterbox.height};
    SDL_RenderReadPixels(mRenderer, &inWindow, kFramePixelFormat, pixels.data(),
                         mLetterbox.width * sizeof(std::uint32_t));
    return pixels;
}

void SdlRenderer::Show() {
    ++mCounts.shown;
    ++mFramesShown;
    if (!mWindow->offscreen()) return SDL_RenderPresent(mRenderer);
    // Reading a pixel waits for the drawing to finish, as showing the frame would.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(mRenderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

namespace {

bool SaveFrame(const std::filesystem::path& file, int width, int height, std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size() * 3);
    for (const std::uint32_t pixel : pixels) {
        for (const int shift : {16, 8, 0}) rows.push_back(std::uint8_t(pixel >> shift));
    }
    return SaveRgbPng(file, width, height, rows.data(), width * 3);
}

}  // namespace

bool SdlRenderer::SaveFirstMismatch(const std::filesystem::path& byChanges, const std::filesystem::path& whole) const {
    if (!mFirstMismatch) return false;
    const auto& [width, height, drawnByChanges, drawnWhole] = *mFirstMismatch;
    return SaveFrame(byChanges, width, height, drawnByChanges) && SaveFrame(whole, width, height, drawnWhole);
}

void SdlRenderer::DrawNow(TextureId id, std::span<const Vertex> vertices, Blend blend) {
    // Blending is the dearest part of a full-screen picture on a software rasteriser, so what hides all beneath it is
    // copied instead. Blending it gives the same pixels, and the first frame shown blends everything: each way of
    // drawing costs the driver a program the first time, and on a first start that time is all spent before the
    // title shows.
    const bool solid = mFramesShown > 0 && blend == Blend::Normal &&
                       std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    if (id == kNoTexture) return Gather(nullptr, vertices, blend, solid);
    const Texture* found = Find(id);
    if (!found) return;
    const Texture& texture = *found;
    if (texture.patches.empty() || !IsWholeUprightPicture(vertices)) {
        return Gather(texture.handle.get(), vertices, blend, solid && texture.opaque);
    }
    for (const Patch& patch : texture.patches) {
        Gather(texture.handle.get(), CutQuad(vertices.first<4>(), patch.area), blend, solid && patch.opaque);
    }
}

void SdlRenderer::Gather(SDL_Texture* texture, std::span<const Vertex> vertices, Blend blend, bool opaque) {
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    const float scale = mLetterbox.scale;
    float left = std::numeric_limits<float>::infinity(), top = left, right = -left, bottom = -left;
    mQuad.clear();
    // Most quads have one colour at every corner.
    Rgba lastColor = vertices.empty() ? Rgba{} : vertices[0].color;
    SDL_Color tint = Tint(lastColor, blend);
    for (const Vertex& vertex : vertices.first(vertices.size() / 4 * 4)) {
        // SDL drops a whole batch over one coordinate that rounding has pushed out of range.
        const SDL_FPoint uv{std::clamp(vertex.u, 0.0f, 1.0f), std::clamp(vertex.v, 0.0f, 1.0f)};
        const SDL_FPoint at{vertex.x * scale, vertex.y * scale};
        if (!(vertex.color == lastColor)) tint = Tint(lastColor = vertex.color, blend);
        mQuad.push_back({at, tint, uv});
        left = std::min(left, at.x), right = std::max(right, at.x);
        top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
    if (mQuad.empty()) return;
    // The pixels that it may touch, a pixel wider all round so that no rounding of the driver's can reach past them.
    const PixelRect inside = mGatherClip.value_or(PixelRect{0, 0, mLetterbox.width, mLetterbox.height});
    const auto whole = [](float value, auto round) {
        return std::isfinite(value) ? int(round(std::clamp(value, -1e6f, 1e6f))) : value < 0 ? -1'000'000 : 1'000'000;
    };
    const PixelRect touched =
        PixelRect{whole(left, floorf) - 1, whole(top, floorf) - 1, whole(right, ceilf) + 1, whole(bottom, ceilf) + 1}
            .Intersection(inside);

    // Draw calls are dear, so a quad joins the last run of its kind unless a run drawn after that one touches one of
    // its pixels: quads that share no pixel may be drawn in either order, and every pixel still sees its quads in the
    // frame's order. A quad that starts a run starts it just after the last run that touches it, rather than at the
    // end: a cell's own picture then leaves the runs of the frames, letters and bars over the cells before it free for
    // its own to join, and a grid of monsters is drawn in a run for each picture and one for each thing they share.
    // Where no run looked at touches it, it starts at the end as before: a run put far back would stand behind many
    // that the quads of its kind to come might touch.
    constexpr std::size_t kRunsLookedBack = 48;
    Run* joined = nullptr;
    std::size_t place = mRunCount;
    bool touchedBy = false;
    for (std::size_t back = 0; back < std::min(mRunCount, kRunsLookedBack); ++back) {
        Run& run = mRuns[mOrder[mRunCount - 1 - back]];
        if (run.texture == texture && run.blend == mode && run.clip == mGatherClip) {
            joined = &run;
            break;
        }
        if (Overlap(run.hull, touched) && Touches(run, touched)) {
            touchedBy = true;
            break;
        }
        place = mRunCount - 1 - back;
    }
    if (!touchedBy) place = mRunCount;
    if (!joined) {
        // The spare run after the last one takes its place in the order, which moves only numbers.
        if (mRunCount == mRuns.size()) mRuns.emplace_back();
        mOrder.insert(mOrder.begin() + std::ptrdiff_t(place), std::uint32_t(mRunCount));
        joined = &mRuns[mRunCount++];
        joined->texture = texture;
        joined->blend = mode;
        joined->clip = mGatherClip;
        joined->hull = {};
    }
    joined->vertices.insert(joined->vertices.end(), mQuad.begin(), mQuad.end());
    if (joined->touched.size() % kQuadsInGroup == 0) joined->groups.emplace_back();
    joined->groups.back() = joined->groups.back().Hull(touched);
    joined->touched.push_back(touched);
    joined->hull = joined->hull.Hull(touched);
}

bool SdlRenderer::Touches(const Run& run, const PixelRect& area) {
    // Quads that follow each other mostly lie near each other, so a group's bounds hold little more than theirs.
    for (std::size_t group = 0; group < run.groups.size(); ++group) {
        if (!Overlap(run.groups[group], area)) continue;
        const auto first = run.touched.begin() + std::ptrdiff_t(group * kQuadsInGroup);
        const auto last = group + 1 < run.groups.size() ? first + kQuadsInGroup : run.touched.end();
        if (std::any_of(first, last, [&](const PixelRect& other) { return Overlap(other, area); })) return true;
    }
    return false;
}

void SdlRenderer::Flush() {
    for (const std::uint32_t index : mOrder) {
        Run& run = mRuns[index];
        const std::size_t indexCount = run.vertices.size() / 4 * 6;
        for (int first = mQuadIndices.size() / 6 * 4; mQuadIndices.size() < indexCount; first += 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) mQuadIndices.push_back(first + corner);
        }
        ClipNow(run.clip);
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, run.blend);
        } else {
            SDL_SetRenderDrawBlendMode(mRenderer, run.blend);
        }
        SDL_RenderGeometry(mRenderer, run.texture, run.vertices.data(), run.vertices.size(), mQuadIndices.data(),
                           indexCount);
        ++mCounts.drawCalls;
        run.vertices.clear();
        run.touched.clear();
        run.groups.clear();
    }
    mRunCount = 0;
    mOrder.clear();
}

void SdlRenderer::ClipNow(std::optional<PixelRect> clip) {
    if (clip == mClipNow) return;
    mClipNow = clip;
    if (!clip) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    // An empty rectangle would lift the clip, so one that hides everything lies outside the picture.
    const SDL_Rect area = clip->empty()
                              ? SDL_Rect{-2, -2, 1, 1}
                              : SDL_Rect{clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top};
    SDL_RenderSetClipRect(mRenderer, &area);
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    if (!mRenderer) Open();
    if (mKeptIsOld || DrawsOverShown()) {
        // The window holds the frame: it keeps what it shows, or the frame was drawn whole into it.
        std::vector<std::uint32_t> frame(std::size_t(mLetterbox.width) * mLetterbox.height);
        return SDL_RenderReadPixels(mRenderer, nullptr, kFramePixelFormat, frame.data(),
                                    mLetterbox.width * sizeof(std::uint32_t)) == 0 &&
               SaveFrame(file, mLetterbox.width, mLetterbox.height, frame);
    }
    KeepFrame();
    return SaveFrame(file, mLetterbox.width, mLetterbox.height, mKeptPixels);
}

}  // namespace platform
