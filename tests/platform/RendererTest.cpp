/*
 * Draws small scenes through a virtual device's real renderer, reads the frames back as PNG files
 * and compares their pixels, or compares the counters that the renderer keeps. The fixture opens a
 * frame before a test body runs, and `Shoot` closes it, saves it and opens another, so a body can
 * go on drawing after a shot. `ChangeTrackingTest` builds on that fixture and runs its tests over
 * two kinds of window; its `Frame` begins and ends a frame by itself, so the fixture's open frame
 * has to be ended before it is used. Shots go to one file, which the next shot overwrites. The
 * tests at the end call the fonts, the patch finder, the band reader and the letterbox directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <future>
#include <initializer_list>
#include <optional>
#include <set>
#include <thread>

#include "platform/graphics/Image.h"
#include "platform/graphics/Letterbox.h"
#include "platform/graphics/Patches.h"
#include "platform/graphics/SdlRenderer.h"
#include "platform/virtual/VirtualDevice.h"

namespace platform {
namespace {

// The whole layout. Tests read pixels at layout coordinates, which holds while the window is as
// large as the layout, so that one unit is one pixel.
constexpr Rect kScreen{0, 0, kLayoutWidth, kLayoutHeight};
// Pixels are packed with red in the lowest byte, then green, then blue, and alpha in the highest.
constexpr std::uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

class RendererTest : public testing::Test {
protected:
    // googletest calls this after the constructors have run, so whatever a derived fixture sets up
    // in its constructor is in force before the first frame begins.
    void SetUp() override { renderer.BeginFrame(); }

    // A colour of {} is opaque white: without a texture it fills white, and with one it leaves the
    // picture's own colours as they are.
    void Draw(Rect at, Rgba color, TextureId texture = kNoTexture, Blend blend = Blend::Normal,
              Rect uv = {0, 0, 1, 1}) {
        // Corners run clockwise from the top left, and each takes the matching corner of `uv`.
        const std::array<Vertex, 4> quad{{{at.x, at.y, uv.x, uv.y, color},
                                          {at.x + at.w, at.y, uv.x + uv.w, uv.y, color},
                                          {at.x + at.w, at.y + at.h, uv.x + uv.w, uv.y + uv.h, color},
                                          {at.x, at.y + at.h, uv.x, uv.y + uv.h, color}}};
        renderer.DrawQuads(texture, quad, blend);
    }

    // `x` and `y` are the pen's place on the baseline. The glyph's box is an offset from there, so
    // it usually reaches upwards from `y`.
    void DrawGlyph(const GlyphImage& glyph, float x, float y, Rgba color) {
        Draw({x + glyph.box.x, y + glyph.box.y, glyph.box.w, glyph.box.h}, color, glyph.texture, Blend::Normal,
             glyph.uv);
    }

    /// Ends the frame, saves it as `shot` and begins the next.
    Image Shoot() {
        renderer.EndFrame();
        // An EXPECT, as googletest's ASSERT macros return without a value and so can't be used in
        // a function that returns an image.
        EXPECT_TRUE(renderer.SavePng(shot));
        renderer.BeginFrame();
        return LoadImage(shot).value();
    }

    // Has to stay the first member: `renderer` and `shot` are initialised from it, and members are
    // initialised in the order they are declared.
    VirtualDevice device{{.realRenderer = true}};
    Renderer& renderer = device.device().renderer;
    const std::filesystem::path shot = device.files.StorageFolder() / "shot.png";
};

// Allows each channel to be off by 2 for rounding in the blend: 200 under a cover of alpha 128 is
// 200 * 127 / 255 = 99.6, which the tests write as 100. Alpha is not compared.
void ExpectColor(std::uint32_t pixel, int red, int green, int blue) {
    EXPECT_NEAR(pixel & 0xFF, red, 2);
    EXPECT_NEAR(pixel >> 8 & 0xFF, green, 2);
    EXPECT_NEAR(pixel >> 16 & 0xFF, blue, 2);
}

// A place within the first copy of a pattern, and the colour expected there.
struct Sample {
    int x, y, red, green, blue;
};

/// The same samples in each of `count` copies of a pattern, `spacing` pixels apart along the row.
void ExpectRepeated(const Image& frame, int count, int spacing, std::initializer_list<Sample> samples) {
    // With a spacing of 100, a sample at x = 15 is read at 15, 115, 215 and so on.
    for (int copy = 0; copy < count; ++copy) {
        for (const Sample& sample : samples) {
            ExpectColor(frame.At(copy * spacing + sample.x, sample.y), sample.red, sample.green, sample.blue);
        }
    }
}

// Compares the two ways to draw one large picture; a seam between patches or a patch wrongly left
// out would show as a difference.
TEST_F(RendererTest, ALargePictureLooksTheSameInPatchesAsInOnePiece) {
    const TextureId arena = renderer.LoadTexture(device.files.Find("Bg/Game/Beach/Day_Beach_Zone.png").value());
    // Without the wait both shots could show just the ground, and the comparison would pass
    // without having seen the picture.
    EXPECT_TRUE(renderer.AwaitPictures());
    const auto drawn = [&](Rect uv) {
        // The ground has no green, and green is the one channel compared below, so ground that
        // shows through where the picture should be stands out.
        Draw(kScreen, {200, 0, 200, 255});
        // The place and size fall between pixels, so texels are blended along the edges of
        // patches, where a seam would appear.
        Draw({-13.3f, 7.7f, 741, 1203}, {}, arena, Blend::Normal, uv);
        return Shoot();
    };
    const Image patched = drawn({0, 0, 1, 1});
    // A shift of 1e-7 of the picture's width is far less than a texel and can't be seen, but the
    // area is no longer exactly the whole picture, which is how this draw gets its one piece.
    const Image whole = drawn({1e-7f, 0, 1, 1});
    const auto alike = [](std::uint32_t a, std::uint32_t b) {
        return std::abs(int(a >> 8 & 0xFF) - int(b >> 8 & 0xFF)) < 8;
    };
    EXPECT_TRUE(std::ranges::equal(patched.pixels, whole.pixels, alike));
}

// Green at alpha 128 adds 200 * 128 / 255 = 100. A normal blend also takes the red under it down
// to 100, while an additive one leaves the red at 200.
TEST_F(RendererTest, BlendsInOrderAndAdds) {
    Draw(kScreen, {200, 0, 0, 255});
    Draw({0, 0, 10, 10}, {0, 200, 0, 128});
    Draw({10, 0, 10, 10}, {0, 200, 0, 128}, kNoTexture, Blend::Additive);
    const Image frame = Shoot();
    ExpectColor(frame.At(5, 5), 100, 100, 0);
    ExpectColor(frame.At(15, 5), 200, 100, 0);
    ExpectColor(frame.At(719, 1279), 200, 0, 0);
}

// Quads may be gathered by kind only where that keeps the order of those that overlap. If the
// solid ones were all drawn first, the pixel at x = 25 would be 0, 100, 100 instead of the plain
// blue of the last quad.
TEST_F(RendererTest, QuadsOfAKindDrawnApartStillMeetEachPixelInTheFramesOrder) {
    // Solid and see-through quads take turns, each solid one over the see-through one before it.
    for (int step = 0; step < 4; ++step) {
        const float x = step * 100.0f;
        Draw({x, 0, 20, 20}, {200, 0, 0, 255});
        Draw({x + 10, 0, 20, 20}, {0, 200, 0, 128});
        Draw({x + 20, 0, 20, 20}, {0, 0, 200, 255});
    }
    // Lies over nothing but the cleared frame, so its green is halved against black.
    Draw({500, 0, 20, 20}, {0, 200, 0, 128});
    const Image frame = Shoot();
    ExpectRepeated(frame, 4, 100, {{5, 5, 200, 0, 0}, {15, 5, 100, 100, 0}, {25, 5, 0, 0, 200}});
    ExpectColor(frame.At(505, 5), 0, 100, 0);
}

// Inside the picture the red back is hidden: blue 200 under green at alpha 128 gives 0, 100, 100.
// Beside it the back shows: red 200 at alpha 200 over black is 157, and the front takes that down
// to 78.
TEST_F(RendererTest, ACellWhosePictureIsOfAKindOfItsOwnStillLiesBetweenItsBackAndFront) {
    // As a grid of monsters is drawn: each cell's back and front are of a kind that every cell shares, and its
    // picture, cut by a clip of its own, is of a kind that no other cell's is.
    for (int cell = 0; cell < 6; ++cell) {
        const float x = cell * 110.0f;
        Draw({x, 100, 100, 100}, {200, 0, 0, 200});
        // The clip has exactly the picture's edges, so it cuts nothing away but differs from cell
        // to cell.
        renderer.SetClip(Rect{x + 10, 110, 80, 80});
        Draw({x + 10, 110, 80, 80}, {0, 0, 200, 255});
        // A clip as large as the screen hides nothing either; the front is drawn under it while
        // the back is drawn under no clip.
        renderer.SetClip(kScreen);
        Draw({x + 5, 105, 90, 90}, {0, 200, 0, 128});
        renderer.SetClip(std::nullopt);
    }
    const Image frame = Shoot();
    ExpectRepeated(frame, 6, 110, {{2, 102, 157, 0, 0}, {7, 150, 78, 100, 0}, {50, 150, 0, 100, 100}});
}

// The cells don't overlap, so their backs can go in one call and their fronts in another, with one
// call for each picture between them: 6 + 2 = 8.
TEST_F(RendererTest, AGridOfCellsDrawsInACallForEachPictureAndOneForEachThingTheyShare) {
    // Each cell's picture is a colour of its own, read back from a shot.
    constexpr int kCells = 6;
    std::vector<TextureId> pictures;
    for (int cell = 0; cell < kCells; ++cell) {
        // The red of the last cell is 40 * 5 = 200, which still fits in a byte.
        Draw(kScreen, {std::uint8_t(40 * cell), 200, 0, 255});
        Shoot();
        pictures.push_back(renderer.LoadTexture(shot, 0.0625f));
        // Loading goes on after `LoadTexture` returns, and the next turn of the loop overwrites
        // the same file, so the picture has to be in before that.
        renderer.AwaitPictures();
    }
    const std::uint64_t callsBefore = renderer.Counts().drawCalls;
    // Makes the count cover a whole frame, not just the parts that differ from the one before.
    renderer.RedrawWhole();
    for (int cell = 0; cell < kCells; ++cell) {
        const float x = cell * 110.0f;
        Draw({x, 100, 100, 100}, {200, 0, 0, 255});
        Draw({x + 10, 110, 80, 80}, {}, pictures[cell]);
        Draw({x + 5, 105, 90, 90}, {0, 0, 200, 128});
    }
    const Image frame = Shoot();
    EXPECT_EQ(renderer.Counts().drawCalls - callsBefore, kCells + 2);
    for (int cell = 0; cell < kCells; ++cell) {
        const int x = cell * 110;
        // The front halves what is under it: the picture's red of 40 * cell becomes 20 * cell, its
        // green of 200 becomes 100, and the front adds a blue of 100.
        ExpectColor(frame.At(x + 50, 150), 20 * cell, 100, 100);
        ExpectColor(frame.At(x + 7, 150), 100, 0, 100);
        ExpectColor(frame.At(x + 2, 102), 200, 0, 0);
    }
}

// Of the three clips, the second has no width and the third ends at x = -30, left of the screen.
// Only the first lets white through, so exactly 50 * 60 = 3000 pixels are white.
TEST_F(RendererTest, AClipHoldsUntilLiftedAndAnEmptyOneHidesEverything) {
    for (const Rect clip : {Rect{100, 200, 50, 60}, Rect{300, 300, 0, 10}, Rect{-50, 0, 20, 20}}) {
        renderer.SetClip(clip);
        Draw(kScreen, {});
    }
    Image frame = Shoot();
    EXPECT_EQ(std::ranges::count(frame.pixels, kWhite), 50 * 60);
    EXPECT_EQ(frame.At(100, 200), kWhite);
    // The last pixel inside: the clip's right and bottom edges, 150 and 260, are themselves
    // outside.
    EXPECT_EQ(frame.At(149, 259), kWhite);

    // No clip is set or lifted here, so this also shows that the last clip of a frame does not
    // carry over into the next.
    Draw(kScreen, {});
    EXPECT_EQ(Shoot().At(0, 0), kWhite);
}

TEST_F(RendererTest, AnOpaqueTextureStillFadesAndAHalvedOneIsTheMean) {
    // White columns one pixel wide, at every fourth pixel over black. Reduced to a quarter, four
    // columns become one texel of 255 / 4 = 64.
    for (int x = 0; x < kLayoutWidth; x += 4) Draw({float(x), 0, 1, kLayoutHeight}, {});
    Shoot();
    const TextureId stripes = renderer.LoadTexture(shot), quartered = renderer.LoadTexture(shot, 0.25f);
    // Both textures are read from `shot`, which the next `Shoot` overwrites.
    renderer.AwaitPictures();

    Draw(kScreen, {0, 0, 200, 255});
    // The texture has no clear pixel, but the tint's alpha must still blend it. On a white column
    // the blue is 200 * 127 / 255 + 128 = 228; on a black one it is 100, where a plain copy would
    // give 0.
    Draw(kScreen, {255, 255, 255, 128}, stripes);
    // A quarter of the layout is 180 x 320, so each texel lands on one pixel.
    Draw({0, 100, 180, 320}, {}, quartered);
    // Freed after it is drawn but before the frame ends: the quad must still show, as the sample
    // at (50, 200) checks.
    renderer.FreeTexture(quartered);
    const Image frame = Shoot();
    ExpectColor(frame.At(4, 0), 128, 128, 228);
    ExpectColor(frame.At(5, 0), 0, 0, 100);
    ExpectColor(frame.At(50, 200), 64, 64, 64);
    EXPECT_EQ(renderer.LoadTexture("no such file.png"), kNoTexture);
}

// The backdrop is large enough to go up to the driver over several frames.
TEST_F(RendererTest, APictureAskedForLateComesWholeAFewFramesOnAndAFreedOneNeverComes) {
    const std::filesystem::path backdrop = device.files.Find("Bg/Game/Beach/Day_Beach_Zone.png").value();
    const std::filesystem::path cloud = device.files.Find("Bg/Title/Title_Cloud_1.png").value();
    const auto drawn = [&](std::optional<TextureId> texture) {
        Draw(kScreen, {200, 0, 200, 255});
        if (texture) Draw(kScreen, {}, *texture);
        return Shoot();
    };
    const Image blank = drawn(std::nullopt);
    const TextureId early = renderer.LoadTexture(backdrop);
    renderer.AwaitPictures();
    const Image whole = drawn(early);
    // Guards the comparisons below: if the picture looked like the bare ground, they could not
    // tell an early frame from a late one.
    ASSERT_FALSE(std::ranges::equal(whole.pixels, blank.pixels));

    // Freed while it is read, and again once read but before it is all uploaded: neither may show up later, and
    // the ids after them are new.
    const TextureId freed = renderer.LoadTexture(backdrop);
    // Freed at once, with no frame in between.
    renderer.FreeTexture(freed);
    const TextureId late = renderer.LoadTexture(backdrop);
    const TextureId freedHalfway = renderer.LoadTexture(cloud);
    // Four different ids: a freed one is not handed out again, and asking for the same file twice
    // gives two textures.
    EXPECT_EQ(std::set<TextureId>({early, freed, late, freedHalfway}).size(), 4);
    int framesBlank = 0;
    // The bound keeps a picture that never comes from hanging the test. With at least 2 ms a turn,
    // 5000 turns are 10 seconds or more.
    for (int frame = 0; frame < 5000; ++frame) {
        const Image shown = drawn(late);
        if (std::ranges::equal(shown.pixels, whole.pixels)) break;
        // A frame that shows part of the picture fails here, as it equals neither image.
        ASSERT_TRUE(std::ranges::equal(shown.pixels, blank.pixels)) << "nothing, or the whole picture";
        if (++framesBlank == 1) renderer.FreeTexture(freedHalfway);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(framesBlank, 1) << "asking did not wait for the picture";
    EXPECT_LT(framesBlank, 5000);
    // `AwaitPictures` tells whether there was anything to wait for, so false means that no load is
    // left over, not even of the freed pictures.
    EXPECT_FALSE(renderer.AwaitPictures()) << "nothing left to wait for";
    for (const TextureId gone : {freed, freedHalfway}) {
        EXPECT_TRUE(std::ranges::equal(drawn(gone).pixels, blank.pixels));
    }
}

TEST_F(RendererTest, AGlyphStandsOnItsBaselineInsideARoundOutline) {
    // The last argument is the outline's width. The outlined glyph is drawn first and the plain
    // one over it, so red is left only where the outline reaches past the letter.
    const GlyphImage letter = renderer.Glyph(Face::Heading, U'I', 100, 0);
    DrawGlyph(renderer.Glyph(Face::Heading, U'I', 100, 10), 100, 200, {255, 0, 0, 255});
    DrawGlyph(letter, 100, 200, {});
    const Image frame = Shoot();

    const int middle = 100 + letter.box.x + letter.box.w / 2;
    // The baseline is at y = 200 and the outline is 10 wide: y = 196 is in the letter, 203 and 207
    // are in the outline below it, and 213 is past both.
    EXPECT_EQ(frame.At(middle, 196), kWhite);
    ExpectColor(frame.At(middle, 203), 255, 0, 0);
    ExpectColor(frame.At(middle, 207), 255, 0, 0);
    EXPECT_EQ(frame.At(middle, 213), kBlack);
    // About 8 pixels left of the letter's foot and 8 below it, which is some 11 pixels from the
    // corner. A round outline of 10 does not reach that far, while a square one would.
    EXPECT_EQ(frame.At(100 + letter.box.x - 8, 208), kBlack);
    EXPECT_EQ(renderer.Glyph(Face::Body, U' ', 40, 2).texture, kNoTexture);
}

TEST_F(RendererTest, AThickOutlineComesAFrameLateWithTheLettersAskedMeanwhileAndAsItWouldAtOnce) {
    // The glyphs are asked for anew in each frame, as what was returned before they were ready has
    // nothing to show.
    const auto draw = [this] {
        DrawGlyph(renderer.Glyph(Face::Heading, U'L', 215, 34), 100, 400, {});
        DrawGlyph(renderer.Glyph(Face::Body, U'a', 30, 0), 500, 900, {});
    };
    draw();
    EXPECT_EQ(std::ranges::count(Shoot().pixels, kBlack), kLayoutWidth * kLayoutHeight) << "neither shows yet";

    // Without being awaited, both come a few frames on.
    Image frame;
    // The image starts out empty, so its count is 0 and the loop is entered. It gives up after 100
    // tries, at least 2 seconds in all.
    for (int tries = 0; tries < 100 && std::ranges::count(frame.pixels, kWhite) == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        draw();
        frame = Shoot();
    }
    EXPECT_GT(std::ranges::count(frame.pixels, kWhite), 10000);
    EXPECT_FALSE(renderer.AwaitPictures());

    const GlyphImage outline = renderer.Glyph(Face::Heading, U'L', 215, 34);
    // The same glyph made directly by the fonts, as the reference for the one that came late.
    const GlyphBitmap expected = device.fonts.Rasterize(Face::Heading, U'L', 215, 34);
    ASSERT_EQ(outline.box.w, expected.width + 2);
    int wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            // `left` and `top` lead from the pen, here at (100, 400), to the bitmap's first pixel.
            const std::uint32_t pixel = frame.At(100 + expected.left + x, 400 + expected.top + y);
            // White over black leaves the coverage itself in each channel, so red alone is
            // compared, with 1 allowed for rounding.
            wrong += std::abs(int(pixel & 0xFF) - expected.coverage[y * expected.width + x]) > 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Rows from 880 down hold just the small letter, whose baseline is at 900; the large one
    // stands at 400 and its outline reaches 34 further.
    EXPECT_GT(std::ranges::count(frame.pixels.begin() + 880 * kLayoutWidth, frame.pixels.end(), kWhite), 20)
        << "the small letter shows with it";
}

TEST_F(RendererTest, AShotWaitsForAThickOutline) {
    DrawGlyph(renderer.Glyph(Face::Heading, U'W', 200, 30), 100, 400, {});
    renderer.EndFrame();
    // True, as the outline asked for in the frame just ended was still being made.
    EXPECT_TRUE(renderer.AwaitPictures());
    renderer.BeginFrame();
    // Asked for again, since the first answer was given before the outline was there. This time it
    // has to show in the very next shot.
    DrawGlyph(renderer.Glyph(Face::Heading, U'W', 200, 30), 100, 400, {});
    EXPECT_GT(std::ranges::count(Shoot().pixels, kWhite), 10000);
    EXPECT_FALSE(renderer.AwaitPictures());
}

TEST_F(RendererTest, AnOverfullGlyphCacheStartsAfreshOnlyBetweenFrames) {
    const int generation = renderer.GlyphGeneration();
    // Twenty glyphs of 700 pixels and more are too much for the cache. It must hold on to them
    // until the frame ends, as quads of this frame may refer to any of them.
    for (int size = 700; size < 720; ++size) renderer.Glyph(Face::Heading, U'뷁', size, 0);
    EXPECT_EQ(renderer.GlyphGeneration(), generation);
    Shoot();
    EXPECT_NE(renderer.GlyphGeneration(), generation);
    // Asked for again after the change of generation; the letter must be made afresh and show.
    DrawGlyph(renderer.Glyph(Face::Heading, U'뷁', 700, 0), 0, 700, {});
    EXPECT_GT(std::ranges::count(Shoot().pixels, kWhite), 1000);
}

/// A small scene of what the game draws: a gradient, a picture, a fading panel, clipped rows, letters and a glow.
struct Scene {
    // Moves the picture and, 200 to its right, the glow.
    float pictureX = 40;
    // The alpha of the panel, which is solid at 255.
    std::uint8_t fade = 255;
    // The top of a window 300 high over the rows. At 600 it hides the first row, from 560 to 590,
    // and the last, from 910, so six of the eight show.
    float clipTop = 600;
    std::u32string text = U"Q";
    Rgba sky = {30, 60, 90, 255};
};

/// Over a window that keeps what it shows, or one whose every frame the renderer keeps a copy of and puts back.
class ChangeTrackingTest : public RendererTest, public testing::WithParamInterface<bool> {
protected:
    // Runs before `SetUp` begins the first frame, so the choice holds from that frame on.
    ChangeTrackingTest() { sdl.KeepOwnCopy(ownCopy); }

    // Adds the scene to the frame that is open, and leaves no clip behind for what a test draws
    // after it.
    void DrawScene(const Scene& scene) {
        const std::array<Vertex, 4> gradient{{{0, 0, 0, 0, scene.sky},
                                              {kLayoutWidth, 0, 1, 0, scene.sky},
                                              {kLayoutWidth, kLayoutHeight, 1, 1, {90, 20, 40, 255}},
                                              {0, kLayoutHeight, 0, 1, {90, 20, 40, 255}}}};
        renderer.DrawQuads(kNoTexture, gradient);
        // The half pixel in y puts the top and bottom edges between pixels, so they are blended.
        Draw({scene.pictureX, 120.5f, 260, 110}, {}, cloud);
        Draw({60, 300, 600, 200}, {255, 230, 200, scene.fade});
        renderer.SetClip(Rect{0, scene.clipTop, kLayoutWidth, 300});
        for (int row = 0; row < 8; ++row) Draw({20, 560.0f + row * 50, 680, 30}, {40, 200, 80, 200});
        renderer.SetClip(std::nullopt);
        float pen = 80;
        for (const char32_t letter : scene.text) {
            const GlyphImage glyph = renderer.Glyph(Face::Heading, letter, 64, 3);
            DrawGlyph(glyph, pen, 1100, {255, 200, 0, 255});
            pen += 48;
        }
        Draw({scene.pictureX + 200, 1150, 120, 60}, {255, 120, 0, 160}, cloud, Blend::Additive);
    }

    /// Draws a frame of the scene, and what it counted.
    DrawCounts Frame(const Scene& scene) {
        // The counters run on from frame to frame, so what a single frame cost is the difference
        // between two results.
        renderer.BeginFrame();
        DrawScene(scene);
        renderer.EndFrame();
        return renderer.Counts();
    }

    const bool ownCopy = GetParam();
    // A cast to a reference throws if the device has another kind of renderer, so a test can't go
    // on with the wrong one.
    SdlRenderer& sdl = dynamic_cast<SdlRenderer&>(renderer);
    const TextureId cloud = renderer.LoadTexture(device.files.Find("Bg/Title/Title_Cloud_1.png").value());
};

TEST_P(ChangeTrackingTest, AnEqualFrameIsNeitherDrawnNorShownAndASmallChangeFillsAboutItsArea) {
    // Ends the empty frame that the fixture has begun, as `Frame` begins its own.
    renderer.EndFrame();
    const DrawCounts first = Frame({});
    const DrawCounts again = Frame({});
    EXPECT_EQ(again.frames, first.frames + 1);
    // The frame is counted, but it is neither shown nor does it fill a pixel.
    EXPECT_EQ(again.shown, first.shown);
    EXPECT_EQ(again.pixelsFilled, first.pixelsFilled);
    // What the scene costs when drawn whole. It is more than one screen, as the gradient covers
    // the screen and the rest is filled on top of it.
    const std::uint64_t whole = again.pixelsFilledWhole - first.pixelsFilledWhole;
    EXPECT_GT(whole, std::uint64_t(kLayoutWidth) * kLayoutHeight);

    // Asked for, or after the drawing context has lost what it drew, an equal frame is drawn whole and shown.
    renderer.RedrawWhole();
    const DrawCounts asked = Frame({});
    SDL_Event reset{.type = SDL_RENDER_TARGETS_RESET};
    // SDL calls its event watchers while an event is pushed, so the event can be flushed from the
    // queue straight away.
    SDL_PushEvent(&reset);
    SDL_FlushEvent(SDL_RENDER_TARGETS_RESET);
    const DrawCounts lost = Frame({});
    // Each frame is measured against the one before it: both must be shown and must fill as much
    // as the whole scene.
    for (const auto& [counts, before] : {std::pair(asked, again), std::pair(lost, asked)}) {
        EXPECT_EQ(counts.shown, before.shown + 1);
        EXPECT_EQ(counts.pixelsFilled - before.pixelsFilled, whole);
    }
    const DrawCounts still = Frame({});
    EXPECT_EQ(still.shown, lost.shown);
    // A window that keeps what it shows holds those frames for a change to be drawn over. Otherwise they were not
    // kept, and the next change draws whole once more, to keep it.
    const DrawCounts kept = Frame({.pictureX = 40.5f});
    if (ownCopy) {
        EXPECT_EQ(kept.pixelsFilled - still.pixelsFilled, kept.pixelsFilledWhole - still.pixelsFilledWhole);
    } else {
        EXPECT_LT(kept.pixelsFilled - still.pixelsFilled, (kept.pixelsFilledWhole - still.pixelsFilledWhole) / 2);
    }

    // The glow moves with the picture. Over the gradient, each pixel that changes is filled at least twice; the two
    // pictures' boxes grown to the grid, at most 272 x 128 and 144 x 80 pixels, are not all filled, as the cloud's
    // corners are clear.
    ASSERT_TRUE(renderer.SavePng(shot));
    // Loaded before the next frame is saved, which overwrites the file.
    const Image before = LoadImage(shot).value();
    const DrawCounts moved = Frame({.pictureX = 41});
    EXPECT_EQ(moved.shown, kept.shown + 1);
    ASSERT_TRUE(renderer.SavePng(shot));
    const Image after = LoadImage(shot).value();
    std::uint64_t changed = 0;
    // Counts the pixels that differ at all, by adding 1 for each comparison that is true.
    for (std::size_t at = 0; at < after.pixels.size(); ++at) changed += after.pixels[at] != before.pixels[at];
    const std::uint64_t filled = moved.pixelsFilled - kept.pixelsFilled;
    EXPECT_GT(changed, 1000u);
    EXPECT_GE(filled, 2 * changed);
    // Two fills of both boxes would be 2 * (34816 + 11520) = 92672 pixels; three quarters of that
    // is 69504.
    EXPECT_LT(filled, 2 * (272 * 128 + 144 * 80) * 3 / 4);

    // What was drawn whole, kept and drawn over is what drawing whole shows.
    ASSERT_TRUE(renderer.SavePng(shot));
    const Image byChanges = LoadImage(shot).value();
    sdl.SetRedraw(Redraw::Whole);
    Frame({.pictureX = 41});
    ASSERT_TRUE(renderer.SavePng(shot));
    EXPECT_TRUE(std::ranges::equal(LoadImage(shot).value().pixels, byChanges.pixels));
}

TEST_P(ChangeTrackingTest, TheFirstFrameShownBlendsWhatIsOpaqueAndLooksAsALaterOneThatCopiesIt) {
    // A backdrop with no clear pixel and solid quads over it, in the first frame, which the fixture has begun.
    const TextureId backdrop = renderer.LoadTexture(device.files.Find("Bg/Title/Title_Bg.png").value());
    ASSERT_TRUE(renderer.AwaitPictures());
    const auto draw = [&] {
        Draw({-10.5f, 30.25f, 700, 900}, {}, backdrop);
        Draw({100, 700, 300, 200}, {20, 200, 90, 255});
        DrawScene({});
    };
    draw();
    renderer.EndFrame();
    // The fixture's frame is the first one shown, so no earlier picture could have been reused for
    // it.
    ASSERT_EQ(renderer.Counts().shown, 1u);
    ASSERT_TRUE(renderer.SavePng(shot));
    const Image first = LoadImage(shot).value();
    // Without this the second frame, equal to the first, would not be drawn at all and the
    // comparison would prove nothing.
    renderer.RedrawWhole();
    renderer.BeginFrame();
    draw();
    renderer.EndFrame();
    ASSERT_TRUE(renderer.SavePng(shot));
    EXPECT_TRUE(std::ranges::equal(LoadImage(shot).value().pixels, first.pixels));
}

TEST_P(ChangeTrackingTest, WhatIsDrawnByChangesIsTheWholeFrameByteForByte) {
    // In this mode what is drawn by changes is checked against the frame drawn whole, and
    // differences are counted as mismatches.
    sdl.SetRedraw(Redraw::Checked);
    renderer.EndFrame();
    // Starts with one default scene; each step copies the last one and alters it, so changes add
    // up.
    std::vector<Scene> scenes(1);
    for (int step = 1; step < 14; ++step) {
        Scene next = scenes.back();
        next.pictureX += 0.37f * step;
        // Goes down to 255 - 13 * 15 = 60, so it never wraps around.
        next.fade = std::uint8_t(255 - step * 15);
        if (step % 3 == 0) next.clipTop -= 25;
        if (step % 2 == 0) next.text += char32_t(U'a' + step);
        scenes.push_back(next);
        // The same scene twice in a row, for a frame that must not be shown.
        if (step == 6) scenes.push_back(next);
        // A change over most of the screen, then small ones again.
        if (step == 9) scenes.back().sky = {60, 30, 90, 255};
    }
    for (const Scene& scene : scenes) Frame(scene);
    // Half the size, as a smaller window has it.
    // A narrower window letterboxes the picture.
    SDL_SetWindowSize(sdl.window(), 700, kLayoutHeight);
    // The first is the scene last drawn, but in a window of another size it has to be drawn and
    // shown again. The last repeats the one before it.
    for (const Scene& scene : {scenes.back(), scenes.front(), scenes.front()}) Frame(scene);
    EXPECT_LT(renderer.PixelScale(), 1);
    const DrawCounts counts = renderer.Counts();
    EXPECT_EQ(counts.mismatches, 0u);
    // The scenes, the three frames after the resize and the one that the fixture began.
    EXPECT_EQ(counts.frames, scenes.size() + 4);
    EXPECT_EQ(counts.shown, counts.frames - 2) << "the repeated frames are not shown";
    // False, as there is no mismatch to save.
    EXPECT_FALSE(sdl.SaveFirstMismatch(shot, shot));

    sdl.SetRedraw(Redraw::Whole);
    Frame(scenes.front());
    EXPECT_EQ(renderer.Counts().shown, counts.shown + 1) << "drawn whole, an equal frame is shown too";
    const Image drawnWhole = Shoot();
    sdl.SetRedraw(Redraw::Checked);
    Frame(scenes.front());
    EXPECT_TRUE(std::ranges::equal(Shoot().pixels, drawnWhole.pixels));
    EXPECT_EQ(renderer.Counts().mismatches, 0u);
}

TEST_P(ChangeTrackingTest, ACheckFindsAFadeHiddenFromTheComparison) {
    sdl.SetRedraw(Redraw::Checked);
    // Makes the comparison of frames ignore tints, so a change in fade alone goes unnoticed and
    // the old panel stays: a fault made on purpose for the check to find.
    sdl.OverlookTints(true);
    renderer.EndFrame();
    Frame({});
    Frame({});
    // Equal frames give no mismatch, so those counted below come from the fade.
    EXPECT_EQ(renderer.Counts().mismatches, 0u);
    Frame({.fade = 100});
    Frame({.fade = 50});
    EXPECT_EQ(renderer.Counts().mismatches, 2u);
    const std::filesystem::path whole = device.files.StorageFolder() / "whole.png";
    // The first file gets the picture drawn by changes, the second the one drawn whole.
    ASSERT_TRUE(sdl.SaveFirstMismatch(shot, whole));
    const Image byChanges = LoadImage(shot).value(), drawnWhole = LoadImage(whole).value();
    // (360, 400) lies in the panel. (360, 50) lies above both panel and picture, where the two
    // drawings must agree.
    EXPECT_NE(byChanges.At(360, 400), drawnWhole.At(360, 400)) << "the panel's fade is missing";
    EXPECT_EQ(byChanges.At(360, 50), drawnWhole.At(360, 50));
}

// Runs each test with false and with true, and names the runs after who keeps the last frame.
INSTANTIATE_TEST_SUITE_P(Windows, ChangeTrackingTest, testing::Bool(), [](const testing::TestParamInfo<bool>& own) {
    return own.param ? "KeptByTheRenderer" : "KeptByTheWindow";
});

TEST(WindowThatOpensLate, FramesGoOnUnseenAndTheFirstShownHasWhatTheyAskedForAsItWouldHaveBeen) {
    VirtualDevice device;
    const std::filesystem::path picture = device.files.Find("Bg/Title/Title_Cloud_1.png").value();
    // What one renderer has handed out. Ids and glyphs belong to the renderer that gave them, so
    // each renderer below has its own.
    struct Asked {
        TextureId cloud, small;
        GlyphImage letter;
    };
    // The pictures and the letter are asked for in the first frame and drawn in each.
    const auto frame = [&](Renderer& renderer, std::optional<Asked>& asked) {
        renderer.BeginFrame();
        const std::array<Vertex, 4> screen{{{0, 0, 0, 0, {40, 90, 200, 255}},
                                            {kLayoutWidth, 0, 1, 0, {40, 90, 200, 255}},
                                            {kLayoutWidth, kLayoutHeight, 1, 1, {40, 90, 200, 255}},
                                            {0, kLayoutHeight, 0, 1, {40, 90, 200, 255}}}};
        renderer.DrawQuads(kNoTexture, screen);
        // Textures are asked for once, but the letter in each frame, as its first answer may come
        // before it is ready.
        if (!asked) asked = {renderer.LoadTexture(picture), renderer.LoadTexture(picture, 0.5f), {}};
        asked->letter = renderer.Glyph(Face::Heading, U'Q', 120, 4);
        renderer.SetClip(Rect{100, 100, 400, 600});
        const GlyphImage& letter = asked->letter;
        // A braced list needs elements of one type, so the numbers are written as floats to match
        // the glyph's box.
        for (const auto& [texture, x, y, w, h, uv] :
             {std::tuple(asked->cloud, 50.0f, 150.0f, 520.0f, 220.0f, Rect{0, 0, 1, 1}),
              std::tuple(asked->small, 300.0f, 500.0f, 130.0f, 55.0f, Rect{0, 0, 1, 1}),
              std::tuple(letter.texture, 200 + letter.box.x, 400 + letter.box.y, letter.box.w, letter.box.h,
                         letter.uv)}) {
            const std::array<Vertex, 4> quad{{{x, y, uv.x, uv.y, {}},
                                              {x + w, y, uv.x + uv.w, uv.y, {}},
                                              {x + w, y + h, uv.x + uv.w, uv.y + uv.h, {}},
                                              {x, y + h, uv.x, uv.y + uv.h, {}}}};
            renderer.DrawQuads(texture, quad);
        }
        renderer.SetClip(std::nullopt);
        renderer.EndFrame();
    };
    const auto shot = [&](Renderer& renderer) {
        const std::filesystem::path file = device.files.StorageFolder() / "shot.png";
        EXPECT_TRUE(renderer.SavePng(file));
        return LoadImage(file).value();
    };

    // The reference: a renderer whose window is open from the start, with its pictures awaited
    // between two frames. The block destroys it before the late one is made.
    Image atOnce;
    {
        SdlRenderer renderer(SdlWindow::Offscreen(), device.fonts);
        std::optional<Asked> asked;
        frame(renderer, asked);
        EXPECT_TRUE(renderer.AwaitPictures());
        frame(renderer, asked);
        atOnce = shot(renderer);
    }
    // The size and the window arrive separately, so that frames can be laid out before there is a
    // window to show them.
    std::promise<std::pair<int, int>> size;
    std::promise<std::unique_ptr<SdlWindow>> window;
    SdlRenderer renderer(OpeningWindow{size.get_future(), window.get_future()}, device.fonts);
    size.set_value({kLayoutWidth, kLayoutHeight});
    // Known from the size alone, which is exactly that of the layout.
    EXPECT_EQ(renderer.PixelScale(), 1);
    std::optional<Asked> asked;
    for (int unseen = 0; unseen < 2; ++unseen) frame(renderer, asked);
    EXPECT_FALSE(renderer.IsShowing());
    const auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    EXPECT_FALSE(renderer.WaitForWindow(soon)) << "nothing to wait for yet";
    // With no window coming, the wait has to last until its deadline and not return early.
    EXPECT_GE(std::chrono::steady_clock::now(), soon);

    window.set_value(SdlWindow::Offscreen());
    // The window is already there, so this should return at once; the hour only shows that the
    // deadline is not what ends the wait.
    EXPECT_TRUE(renderer.WaitForWindow(std::chrono::steady_clock::now() + std::chrono::hours(1)));
    EXPECT_TRUE(renderer.IsShowing());
    // The unseen frames are not counted as shown, nor is one shown merely because the window has
    // opened.
    EXPECT_EQ(renderer.framesShown(), 0);
    frame(renderer, asked);
    EXPECT_EQ(renderer.framesShown(), 1);
    const Image late = shot(renderer);
    // `AwaitPictures` is not called for this renderer, so the first frame shown must have the
    // pictures and the letter by itself.
    EXPECT_TRUE(std::ranges::equal(late.pixels, atOnce.pixels));
    EXPECT_GT(std::ranges::count(late.pixels, 0xFFFFFFFFu), 100) << "the letter shows";
}

TEST(Fonts, WhatAFaceLacksComesFromTheFallback) {
    VirtualDevice device;
    for (const Face face : {Face::Heading, Face::Body}) {
        for (const char32_t character : std::u32string_view(U"Aé알×뷁똠")) {
            // A character that no font has gives no advance; `value_or(0)` turns that into a
            // failed comparison that names the character's code.
            EXPECT_GT(device.fonts.Advance(face, character).value_or(0), 0.3f) << int(character);
            EXPECT_GT(device.fonts.Rasterize(face, character, 40, 0).width, 10) << int(character);
        }
        // A space has an advance although there is nothing to draw, while the egg is in neither
        // the face nor the fallback.
        EXPECT_TRUE(device.fonts.Advance(face, U' '));
        EXPECT_FALSE(device.fonts.Advance(face, U'🥚'));
    }
}

/// The picture's rows fed to a finder `rows` at a time.
std::vector<Patch> PatchesInBands(const Image& image, int rows) {
    // The finder is told the full size first, then takes whole rows from the top down, and gives
    // its patches after the last.
    PatchFinder finder(image.width, image.height);
    const std::span<const std::uint32_t> pixels = image.pixels;
    for (std::size_t first = 0; first < pixels.size(); first += std::size_t(image.width) * rows) {
        // The last band may be shorter: 40 rows taken 33 at a time come as 33 and 7. Reaching past
        // the end of a span is undefined.
        finder.Add(
            pixels.subspan(first, std::min<std::size_t>(std::size_t(image.width) * rows, pixels.size() - first)));
    }
    return finder.Finish();
}

TEST(Patches, ATileSeesItsNeighbouringPixelsWhicheverBandsTheRowsComeIn) {
    // Opaque on the left, clear on the right: the tiles that reach across the edge are mixed.
    Image image{70, 40, std::vector<std::uint32_t>(70 * 40)};
    // Columns 0 to 40 are opaque, so the edge lies inside the second tile, which spans 32 to 63.
    for (int y = 0; y < image.height; ++y) std::fill_n(image.pixels.begin() + y * image.width, 41, 0xFF102030u);
    // Tiles are 32 pixels wide and high, and areas are shares of the picture. The third column of
    // tiles, from 64 to 69, is wholly clear and gives no patch.
    const float third = 32.0f / 70, top = 32.0f / 40, rest = 1 - top;
    const std::vector<Patch> expected{{{0, 0, third, top}, true},
                                      {{0, top, third, rest}, true},
                                      {{third, 0, third, top}, false},
                                      {{third, top, third, rest}, false}};
    EXPECT_EQ(FindPatches(image).size(), expected.size());
    // Bands of one row, of a few, of one row more than a tile, and the whole picture at once.
    for (const int rows : {1, 5, 33, 40}) {
        const std::vector<Patch> patches = PatchesInBands(image, rows);
        ASSERT_EQ(patches.size(), expected.size()) << rows;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(patches[index].area, expected[index].area) << rows << ' ' << index;
            EXPECT_EQ(patches[index].opaque, expected[index].opaque) << rows << ' ' << index;
        }
    }
}

TEST(PictureInBands, HasThePixelsAndPatchesOfTheWholePictureAndFailsOnABrokenFile) {
    VirtualDevice device;
    for (const char* name : {"Bg/Game/Beach/Day_Beach_Zone.png", "Bg/Town/House.png", "Sprite/UI/Kit/btn_back.png"}) {
        const auto file = device.files.Find(name).value();
        const Image whole = LoadImage(file).value();
        const auto reader = BandReader::Open(file);
        ASSERT_TRUE(reader) << name;
        // Only House.png can be expected to be without alpha; for the other two the expected value
        // is false whatever their pixels are.
        EXPECT_EQ(reader->withoutAlpha(), IsOpaque(whole) && std::string(name) == "Bg/Town/House.png") << name;
        std::vector<std::uint32_t> pixels;
        // Ends at an empty band or a failed read. If it ends too soon, pixels are missing and the
        // comparison below fails.
        for (Image band; reader->Read(band, 7) && band.height > 0;)
            pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
        EXPECT_TRUE(pixels == whole.pixels) << name;

        const std::vector<Patch> patches = FindPatches(whole), banded = PatchesInBands(whole, 7);
        ASSERT_EQ(patches.size(), banded.size()) << name;
        for (std::size_t index = 0; index < patches.size(); ++index) EXPECT_EQ(patches[index].area, banded[index].area);
    }

    const auto source = device.files.Find("Bg/Town/House.png").value();
    const auto broken = device.files.StorageFolder() / "broken.png";
    std::filesystem::copy_file(source, broken);
    // Half the file still has its header, so it opens, but the data ends before the last rows.
    std::filesystem::resize_file(broken, std::filesystem::file_size(source) / 2);
    const auto reader = BandReader::Open(broken);
    ASSERT_TRUE(reader);
    Image band;
    // Asks for all the rows at once, so the read has to run into the missing part.
    EXPECT_FALSE(reader->Read(band, reader->height()));
    EXPECT_FALSE(LoadImage(broken));
}

// At 1000 x 640 the height decides: 640 / 1280 = 0.5, the layout is 360 wide, and (1000 - 360) / 2
// = 320 is left on each side. At 360 x 1000 the width decides: 360 / 720 = 0.5, and (1000 - 640) /
// 2 = 180 is left above and below.
TEST(Letterbox, CentresTheLayoutOnItsTighterSide) {
    const auto wide = Letterbox::Fit(1000, 640), tall = Letterbox::Fit(360, 1000);
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.scale), std::tuple(320, 0, 0.5f));
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.scale), std::tuple(0, 180, 0.5f));
}

}  // namespace
}  // namespace platform
