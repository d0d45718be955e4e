/*
 * Checks how two recorded frames are compared and which pixels come out as needing to be drawn
 * again. Most tests build lists of quads, turn them into records through Frame, and hand an older
 * and a newer record to Damage, whose rectangles they compare with ones worked out by hand. Quads
 * lie in drawing order, later over earlier, so their order counts as much as their places. One
 * test checks random frames pixel by pixel and against a plain longest common subsequence. The
 * last ones take Outside and DamageArea by themselves, without frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>

#include "platform/graphics/FrameRecord.h"
#include "support/Quads.h"

namespace platform {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

/// A hand-made frame: quads of one colour, each a rectangle in layout pixels.
struct Quad {
    Rect at;
    // Tests make a change by setting one channel to a value such as 0, 9, 10 or 200, so the
    // default must differ from those.
    Rgba color = {};
    TextureId texture = 1;
    std::optional<PixelRect> clip = std::nullopt;
    Blend blend = Blend::Normal;
    bool opaque = false;
};

/// Ten labels down the screen, as a menu draws them.
std::vector<Quad> Rows() {
    std::vector<Quad> rows;
    // Row 5 covers x 100 to 400 and y 600 to 640. The 60 pixels between rows keep the damage of
    // one, with its margin, off the next.
    for (int row = 0; row < 10; ++row) rows.push_back({{100, 100.0f + row * 100, 300, 40}});
    return rows;
}

// Records quads in the order Begin, one Add for each quad, then Stamp. Given a last frame, the
// record is also counted off against it, which sameAsLast reports. By default each texture has
// version 1, so textures count as untouched unless a test passes another versionOf.
FrameRecord Frame(
    const std::vector<Quad>& quads, const FrameRecord* last = nullptr,
    std::function<std::uint64_t(TextureId)> versionOf = [](TextureId) { return std::uint64_t(1); }) {
    FrameRecord frame;
    frame.Begin(kWidth, kHeight, 1, last);
    for (const Quad& quad : quads) {
        frame.Add(quad.texture, quad.blend, quad.clip, support::UprightCorners(quad.at, quad.color), quad.opaque);
    }
    frame.Stamp(versionOf);
    return frame;
}

/// The rectangle of pixels that a row's change damages: its bounds and a pixel round them.
PixelRect RowDamage(int row) { return {99, 99 + row * 100, 401, 141 + row * 100}; }

TEST(FrameDiff, AnEqualFrameHasNoDamage) {
    const FrameRecord frame = Frame(Rows());
    EXPECT_TRUE(Damage(frame, Frame(Rows())).empty());
    // Records that never saw Begin have equal sizes and no quads, so they too must compare as
    // equal.
    EXPECT_TRUE(Damage(FrameRecord{}, FrameRecord{}).empty());
}

TEST(FrameDiff, EachKindOfChangeDamagesOnlyWhereItDraws) {
    struct Case {
        const char* name;
        std::function<void(std::vector<Quad>&)> change;
        std::vector<PixelRect> damaged;
    };
    // The rectangles are compared in order, so a case must list them as Damage returns them, here
    // from the top down. The moved row covers x 100 to 400 before and 150 to 450 after; the two
    // places overlap and come out as one rectangle from 99 to 451.
    const std::vector<Case> cases{
        {"a tint in the middle", [](auto& rows) { rows[5].color.a = 200; }, {RowDamage(5)}},
        {"a blend", [](auto& rows) { rows[4].blend = Blend::Additive; }, {RowDamage(4)}},
        {"a texture", [](auto& rows) { rows[3].texture = 2; }, {RowDamage(3)}},
        {"a clip",
         [](auto& rows) {
             // Row 6 covers y 700 to 740, so a clip that ends at 720 takes off its lower half. The
             // damage must still hold the old, unclipped bounds, as the lower half has to be
             // cleared.
             rows[6].clip = PixelRect{0, 0, 720, 720};
         },
         {RowDamage(6)}},
        {"a move", [](auto& rows) { rows[2].at.x += 50; }, {{99, 299, 451, 341}}},
        {"an insertion",
         [](auto& rows) {
             // Each later row moves up one index. A comparison index by index would damage them
             // all; aligning the two lists leaves just the new quad, 500 to 520 by 600 to 620, and
             // its margin.
             rows.insert(rows.begin() + 4, Quad{{500, 600, 20, 20}});
         },
         {{499, 599, 521, 621}}},
        {"a removal", [](auto& rows) { rows.erase(rows.begin() + 7); }, {RowDamage(7)}},
        // Kept in order, one of two quads that trade places must be drawn again in each of their places.
        {"a reorder", [](auto& rows) { std::swap(rows[0], rows[8]); }, {RowDamage(0), RowDamage(8)}},
    };
    const FrameRecord before = Frame(Rows());
    for (const Case& test : cases) {
        std::vector<Quad> changed = Rows();
        // Each case changes a fresh copy, so the changes don't add up.
        test.change(changed);
        const DamageArea damage = Damage(before, Frame(changed));
        EXPECT_EQ(damage.rectangles(), test.damaged) << test.name;
    }
}

TEST(FrameDiff, WhatAnUnchangedOpaqueRectangleDrawnLaterHidesWhollyDamagesNothing) {
    // The town breathing under a full-screen page: the page's rectangle hides all of it.
    const Quad page{{0, 0, 720, 1280}, {255, 255, 255, 255}, 9, std::nullopt, Blend::Normal, true};
    // Moves row 5 down by 0.3 of a pixel beneath the same cover and returns what is damaged. The
    // cover goes in last, so it is drawn over the rows in both frames; the optional change touches
    // the later frame alone.
    const auto damage = [&](Quad cover, const std::function<void(std::vector<Quad>&)>& change = {}) {
        std::vector<Quad> before = Rows(), after = Rows();
        after[5].at.y += 0.3f;
        before.push_back(cover);
        after.push_back(cover);
        if (change) change(after);
        return Damage(Frame(before), Frame(after)).rectangles();
    };
    EXPECT_TRUE(damage(page).empty());
    // Nothing under a cover of the whole frame can show, so the record keeps only the cover and what comes after it.
    const FrameRecord covered = Frame({Rows()[0], page, Rows()[1]});
    // The row before the page is dropped and the page becomes quad 0, with one row after it.
    ASSERT_EQ(covered.quads().size(), 2u);
    EXPECT_EQ(covered.StateOf(covered.quads()[0]).texture, page.texture);
    EXPECT_EQ(Frame({page, Rows()[1]}).quads().size(), 2u);
    // Covering the moved row with a pixel to spare on each side is enough; one pixel short is not.
    EXPECT_TRUE(damage({{98, 598, 304, 44}, {255, 255, 255, 255}, 9, std::nullopt, Blend::Normal, true}).empty());
    // Row 5 covers x 100 to 400, and its margin starts at 99. This cover starts at 100, so the
    // column at 99 would still show, while the cover before it starts at 98.
    EXPECT_FALSE(damage({{100, 598, 302, 44}, {255, 255, 255, 255}, 9, std::nullopt, Blend::Normal, true}).empty());

    struct Case {
        const char* name;
        Quad cover;
        std::function<void(std::vector<Quad>&)> change = {};
    };
    // Each copy of the page breaks one condition for hiding what lies beneath: the opaque flag,
    // the normal blend, full alpha, or reaching over the change.
    Quad clear = page, added = page, seeThrough = page, clipped = page;
    clear.opaque = false;
    added.blend = Blend::Additive;
    seeThrough.color.a = 254;
    // The clip ends at y 600, just where row 5 begins, so the page covers none of the row.
    clipped.clip = PixelRect{0, 0, 720, 600};
    // The last two cases keep the page as it is at first. In one its own colour changes, so it
    // must be drawn again itself; in the other something new lies on top of it.
    const std::vector<Case> shown{
        {"a picture with clear pixels", clear},
        {"an added picture", added},
        {"a faded picture", seeThrough},
        {"a picture clipped off the change", clipped},
        {"a cover that changed too", page, [](auto& quads) { quads.back().color.r = 0; }},
        {"a change drawn after the cover", page,
         [](auto& quads) {
             quads.push_back({{10, 10, 5, 5}});
         }},
    };
    for (const Case& test : shown) EXPECT_FALSE(damage(test.cover, test.change).empty()) << test.name;
}

// A picture of 64 x 64 texels, clear but for the 8 x 8 from (24, 24), drawn at its size.
TEST(FrameDiff, AChangedQuadDamagesOnlyTheCellsInWhichItsPictureIsNotClear) {
    auto clear = std::make_shared<ClearMap>(64, 64);
    const std::vector<std::uint32_t> block(8 * 8, 0xFF0000FFu);
    clear->Add(24, 24, 8, block);
    // Hands the corners straight to Add, so that quads can also be turned or skewed, which a Rect
    // can't express.
    const auto stamped = [&](std::span<const std::array<Vertex, 4>> quads) {
        FrameRecord frame;
        frame.Begin(kWidth, kHeight, 1);
        for (const auto& corners : quads) frame.Add(2, Blend::Normal, std::nullopt, corners);
        // The second function gives the record the map of clear texels; the damage can be narrowed
        // within a quad through it.
        frame.Stamp([](TextureId) { return std::uint64_t(1); }, [&](TextureId) { return clear; });
        return frame;
    };
    // The corners go round from the top left, with texture coordinates from 0 to 1. At a size of
    // 64 one texel covers one pixel.
    const auto upright = [](float x, float y, float size, std::uint8_t alpha = 255) {
        const Rgba tint{255, 255, 255, alpha};
        return std::array<Vertex, 4>{{{x, y, 0, 0, tint},
                                      {x + size, y, 1, 0, tint},
                                      {x + size, y + size, 1, 1, tint},
                                      {x, y + size, 0, 1, tint}}};
    };
    const auto damage = [&](const std::array<Vertex, 4>& before, const std::array<Vertex, 4>& after) {
        return Damage(stamped({&before, 1}), stamped({&after, 1}), {.grid = {8}}).rectangles();
    };

    // Moved by half a pixel: the block, a pixel of filtering and a pixel of margin round it, in cells of 8.
    EXPECT_EQ(damage(upright(100, 100, 64), upright(100.5f, 100, 64)), std::vector{(PixelRect{120, 120, 136, 136})});
    // Twice the size: the block covers (148, 148) to (164, 164), and filtering reaches it from the cells before.
    EXPECT_EQ(damage(upright(100, 100, 64), upright(100, 100, 128)),
              (std::vector{PixelRect{120, 120, 136, 136}, PixelRect{136, 136, 168, 168}}));
    // Faded out wholly, it draws nothing, so only the old place is damaged.
    EXPECT_EQ(damage(upright(100, 100, 64), upright(300, 300, 64, 0)), std::vector{(PixelRect{120, 120, 136, 136})});

    // Turned a quarter, the block lies where the turn takes it: from (432, 424) to (440, 432.5).
    const auto turned = [](float x, float y) {
        // The texture's left to right runs down the screen and its top to bottom runs leftward.
        // Texel rows 24 to 32 therefore land at x 464 - 32 = 432 to 464 - 24 = 440.
        return std::array<Vertex, 4>{
            {{x + 64, y, 0, 0, {}}, {x + 64, y + 64, 1, 0, {}}, {x, y + 64, 1, 1, {}}, {x, y, 0, 1, {}}}};
    };
    EXPECT_EQ(damage(turned(400, 400), turned(400, 400.5f)), std::vector{(PixelRect{424, 416, 448, 440})});
    // A quad that is no parallelogram damages all of its cells.
    std::array<Vertex, 4> skewed = upright(100, 600, 64);
    // The lower right corner moves from x 164 to 184, so the bounds with their margin are 99 to
    // 185 by 599 to 665. Grown to cells of 8, that is 96 to 192 by 592 to 672.
    skewed[2].x += 20;
    EXPECT_EQ(damage(upright(100, 100, 64), skewed),
              (std::vector{PixelRect{120, 120, 136, 136}, PixelRect{96, 592, 192, 672}}));
}

TEST(FrameDiff, PastTheShareThatIsDrawnWholeTheFrameIsDamagedWhole) {
    // Two bands of 720 x 400 move, 0.31 of the frame each: together past a half, neither alone.
    const std::vector<Quad> before{{{0, 0, 720, 400}}, {{0, 800, 720, 400}}};
    std::vector<Quad> one = before, both = before;
    one[0].at.y = both[0].at.y = 0.5f;
    both[1].at.y = 800.5f;
    const PixelRect frame{0, 0, kWidth, kHeight};
    // With rounding and margin the bands take 402 and 403 of the 1280 rows, 0.63 of the frame and
    // so past 0.5. One band alone takes 0.31 and stays a rectangle of its own.
    EXPECT_EQ(Damage(Frame(before), Frame(both), {.wholePast = 0.5}).rectangles(), std::vector{frame});
    EXPECT_LT(Damage(Frame(before), Frame(one), {.wholePast = 0.5}).area(), frame.area() / 2);
    EXPECT_LT(Damage(Frame(before), Frame(both)).area(), frame.area() * 3 / 4) << "without the limit, only the bands";
}

TEST(FrameDiff, ATextureThatWasUploadedIntoDamagesWhereItIsDrawn) {
    std::vector<Quad> quads = Rows();
    quads[1].texture = 7;
    FrameRecord before = Frame(quads), after = Frame(quads);
    // Stamping again replaces the versions from Frame. The quads are equal in both records, so the
    // version of texture 7 is all that tells them apart.
    after.Stamp([](TextureId id) { return std::uint64_t(id == 7 ? 2 : 1); });
    EXPECT_EQ(Damage(before, after).rectangles(), std::vector{RowDamage(1)});
}

TEST(FrameDiff, ChangesAtBothEndsOfALongFrameLeaveTheMiddleAlone) {
    std::vector<Quad> many;
    for (int index = 0; index < 3000; ++index) {
        // Thirty columns of 24 pixels and a hundred rows of 12 fill 720 x 1200, with gaps between
        // the quads.
        many.push_back({{float(index % 30) * 24, float(index / 30) * 12, 20, 10}});
    }
    std::vector<Quad> changed = many;
    // With the first and the last quad changed, there is no equal start or end to skip, so the
    // whole list has to be aligned.
    changed.front().color.r = 0;
    changed.back().color.g = 0;
    changed.insert(changed.begin() + 1500, Quad{{300, 600, 5, 5}});
    const DamageArea damage = Damage(Frame(many), Frame(changed));
    // With their margins the three take 21 x 11, 22 x 12 and 7 x 7 pixels, 544 in all against a
    // limit of 2700.
    EXPECT_LT(damage.area(), 3 * 30 * 30) << "three small rectangles, not the screen between them";
    // Past the limit of edits, the middle is damaged whole, which is never wrong.
    const DamageArea coarse = Damage(Frame(many), Frame(changed), {.mostEdits = 1});
    // The two tints take a removal and an insertion each and the new quad one more, five edits
    // where one is allowed. The quads span about 716 x 1198 pixels, which is more than 700000.
    EXPECT_GT(coarse.area(), 700 * 1000);
}

TEST(FrameDiff, AFrameCountedOffAgainstTheLastIsSameOnlyWhenItIsAndOtherwiseRecordsWhatItWouldAnew) {
    // The last frame starts with a picture over the whole screen, as a page over the town does.
    std::vector<Quad> last = Rows();
    // Texture 7 is the one that uploaded raises to version 2. This row has index 3 once the page
    // is put in front.
    last[2].texture = 7;
    last.insert(last.begin(), Quad{{0, 0, kWidth, kHeight}, {0, 0, 0, 255}, 3, std::nullopt, Blend::Normal, true});
    const auto uploaded = [](TextureId id) { return std::uint64_t(id == 7 ? 2 : 1); };
    const auto unchanged = [](TextureId) { return std::uint64_t(1); };
    struct Case {
        const char* name;
        std::function<void(std::vector<Quad>&)> change;
        bool same;
        std::function<std::uint64_t(TextureId)> versionOf;
    };
    // The indices count the page as 0, so q[5] is the fifth row. The cases that stay the same add
    // quads that the record leaves out: one hidden by the page and one of no width.
    const Case cases[] = {
        {"unchanged", [](std::vector<Quad>&) {}, true, unchanged},
        {"something moving beneath the page",
         [](auto& q) {
             q.insert(q.begin(), Quad{{5, 5, 9, 9}});
         },
         true, unchanged},
        {"a quad that covers no pixel",
         [](auto& q) {
             q.insert(q.begin() + 4, Quad{{50, 50, 0, 9}});
         },
         true, unchanged},
        {"a tint", [](auto& q) { q[5].color.g = 9; }, false, unchanged},
        {"one quad fewer", [](auto& q) { q.pop_back(); }, false, unchanged},
        {"one quad more",
         [](auto& q) {
             q.push_back(Quad{{1, 1, 2, 2}});
         },
         false, unchanged},
        {"the page gone", [](auto& q) { q.erase(q.begin()); }, false, unchanged},
        {"another blend", [](auto& q) { q[4].blend = Blend::Additive; }, false, unchanged},
        {"another clip",
         [](auto& q) {
             // This row ends at x 400, so the clip cuts nothing off it. The frame still counts as
             // changed, because the clip is part of the state it is drawn with.
             q[9].clip = PixelRect{0, 0, 500, 1280};
         },
         false, unchanged},
        {"a run of one texture broken in two", [](auto& q) { q[6].texture = 8; }, false, unchanged},
        {"a texture said to be opaque", [](auto& q) { q[5].opaque = true; }, false, unchanged},
        {"a texture uploaded into", [](std::vector<Quad>&) {}, false, uploaded},
    };
    const FrameRecord before = Frame(last);
    for (const Case& test : cases) {
        std::vector<Quad> now = last;
        test.change(now);
        // The same quads are recorded twice, once followed against the last frame and once without
        // one. Where the two frames differ, both ways must end in the same record, however late
        // the difference turns up.
        const FrameRecord followed = Frame(now, &before, test.versionOf), anew = Frame(now, nullptr, test.versionOf);
        EXPECT_EQ(followed.sameAsLast(), test.same) << test.name;
        if (test.same) {
            // The fresh record checks the claim independently: a frame reported as the same must
            // have no damage either.
            EXPECT_TRUE(Damage(before, anew).empty()) << test.name;
            continue;
        }
        // The sizes must agree before the bytes are compared, as memcmp reads as many quads from
        // followed as anew holds.
        ASSERT_EQ(followed.quads().size(), anew.quads().size()) << test.name;
        EXPECT_EQ(std::memcmp(followed.quads().data(), anew.quads().data(), anew.quads().size() * sizeof(RecordedQuad)),
                  0)
            << test.name;
        EXPECT_TRUE(std::ranges::equal(followed.states(), anew.states(), [](const DrawState& a, const DrawState& b) {
            return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.clip == b.clip &&
                   a.clear == b.clear;
        })) << test.name;
        EXPECT_EQ(followed.coveredPixels(), anew.coveredPixels()) << test.name;
    }
}

TEST(FrameDiff, OverlookingTintsHidesAFadeAndNothingElse) {
    std::vector<Quad> faded = Rows(), moved = Rows();
    faded[5].color.a = 10;
    moved[5].at.y += 1;
    // Row 5 keeps its place and changes just its alpha, so nothing is left to see once tints are
    // overlooked. The move by one pixel below must still be found.
    EXPECT_TRUE(Damage(Frame(Rows()), Frame(faded), {.overlookTints = true}).empty());
    EXPECT_FALSE(Damage(Frame(Rows()), Frame(moved), {.overlookTints = true}).empty());
}

TEST(FrameDiff, AResizedFrameIsDamagedWholeAndQuadsOutsideTheClipAreLeftOut) {
    FrameRecord small;
    // Nothing is added to this frame: the new size alone damages it, and the rectangle is that of
    // the new frame, not of the old 720 x 1280.
    small.Begin(360, 640, 0.5f);
    EXPECT_EQ(Damage(Frame(Rows()), small).rectangles(), std::vector{(PixelRect{0, 0, 360, 640})});

    const FrameRecord clipped = Frame({{{100, 100, 300, 300}, {}, 1, PixelRect{150, 0, 200, 150}},
                                       {{100, 100, 300, 300}, {}, 1, PixelRect{0, 0, 0, 0}},
                                       {{-50, -50, 40, 40}}});
    ASSERT_EQ(clipped.quads().size(), 1u);
    // The quad covers 100 to 400 both ways and the clip is 150 to 200 by 0 to 150, so their
    // overlap is kept as the bounds. The second quad has an empty clip and the third ends at -10,
    // off the screen.
    EXPECT_EQ(clipped.quads()[0].bounds, (PixelRect{150, 100, 200, 150}));
}

TEST(FrameDiff, QuadBoundsRoundOutwardAndBadCornersCoverEverything) {
    const FrameRecord frame = Frame({{{10.4f, 20.6f, 5.2f, 0.1f}}, {{1, 1, 0, 10}}});
    ASSERT_EQ(frame.quads().size(), 1u) << "a quad of no width draws nothing";
    // The quad reaches from 10.4 to 15.6 and from 20.6 to 20.7. Even a height of 0.1 takes a whole
    // row of pixels, 20 to 21.
    EXPECT_EQ(frame.quads()[0].bounds, (PixelRect{10, 20, 16, 21}));
    const FrameRecord broken = Frame({{{std::nanf(""), 0, 5, 5}}});
    ASSERT_EQ(broken.quads().size(), 1u);
    // NaN can't be rounded to a pixel, so the whole frame is taken; too large a rectangle costs
    // drawing, while too small a one would leave old pixels behind.
    EXPECT_EQ(broken.quads()[0].bounds, (PixelRect{0, 0, kWidth, kHeight}));
}

// Outside the damage, every pixel must be covered by the same quads in the same order in both frames, and the
// alignment must leave no more quads out than a longest common subsequence does.
TEST(FrameDiff, OutsideTheDamageEveryPixelIsDrawnByTheSameQuadsInOrder) {
    // A fixed seed gives the same trials on each run, so a trial number in a failure can be found
    // again.
    std::mt19937 random(7);
    constexpr int kKinds = 6;
    // Each kind is 15 wide but starts 10 after the one before, so kinds 0 and 1 share x 10 to 15.
    // In such overlaps the drawing order shows.
    const auto place = [](int kind) { return Rect{kind * 10.0f, 0, 15, 10}; };
    for (int trial = 0; trial < 300; ++trial) {
        const auto kinds = [&] {
            // Zero to 13 quads, so empty frames come up too.
            std::vector<int> drawn(random() % 14);
            for (int& kind : drawn) kind = int(random() % kKinds);
            return drawn;
        };
        const std::vector<int> a = kinds(), b = kinds();
        const auto record = [&](const std::vector<int>& drawn) {
            std::vector<Quad> quads;
            // Kinds 0 to 5 give reds from 0 to 200, which fit in a byte and tell the kinds apart.
            for (const int kind : drawn) quads.push_back({place(kind), {std::uint8_t(kind * 40), 0, 0, 255}});
            return Frame(quads);
        };
        // Room for 100 rectangles means none are merged to save space, and no margin means that no
        // undamaged neighbour is skipped below.
        const DamageArea damage = Damage(record(a), record(b), {.mostRectangles = 100, .margin = 0});
        const std::vector<PixelRect> rectangles = damage.rectangles();
        // The last kind ends at 50 + 15 = 65. The quads all cover y 0 to 10, so looking at row 0
        // is enough.
        for (int x = 0; x < kKinds * 10 + 5; ++x) {
            const bool damaged = std::ranges::any_of(rectangles, [&](const PixelRect& area) {
                return area.left <= x && x < area.right && area.top <= 0 && 0 < area.bottom;
            });
            if (damaged) continue;
            const auto covering = [&](const std::vector<int>& drawn) {
                std::vector<int> kinds;
                for (const int kind : drawn) {
                    if (place(kind).x <= x && x < place(kind).x + place(kind).w) kinds.push_back(kind);
                }
                return kinds;
            };
            EXPECT_EQ(covering(a), covering(b)) << "trial " << trial << " pixel " << x;
        }

        // Entry [i][j] is the longest common subsequence of the first i quads of a and the first j
        // of b. Row 0 and column 0 stay zero for the empty beginnings.
        std::vector<std::vector<int>> longest(a.size() + 1, std::vector<int>(b.size() + 1));
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                longest[i][j] =
                    a[i - 1] == b[j - 1] ? longest[i - 1][j - 1] + 1 : std::max(longest[i - 1][j], longest[i][j - 1]);
            }
        }
        // For 1, 2, 3 against 1, 3, 4 the longest is 1, 3, so 3 + 3 - 2 * 2 = 2 quads are left
        // out: the 2 removed and the 4 inserted.
        const std::size_t leftOut = a.size() + b.size() - 2 * std::size_t(longest[a.size()][b.size()]);
        EXPECT_LE(rectangles.size(), leftOut) << "trial " << trial;
        // A change that needs just as many edits as are allowed is still found quad by quad.
        const DamageArea atLimit =
            Damage(record(a), record(b), {.mostRectangles = 100, .mostEdits = int(leftOut), .margin = 0});
        EXPECT_EQ(atLimit.rectangles(), rectangles) << "trial " << trial;
    }
}

TEST(FrameDiff, DamageGrowsToWholeCellsOfAGridThatMayStartOutsideTheFrame) {
    std::vector<Quad> moved = Rows();
    moved[0].at = {100, 100, 10, 10};
    moved[9].at = {0, 1270, 10, 10};
    std::vector<Quad> before = Rows();
    // Row 0 is equal in both frames, so row 9 is the one that moves.
    before[0].at = moved[0].at;
    const DamageArea damage = Damage(Frame(before), Frame(moved), {.grid = {64, -8, 0}});
    // The old row with its margin covers 99 to 401 by 999 to 1041, and the cells round it 56 to
    // 440 by 960 to 1088. The new corner lies in the cell from -8 to 56, which is cut off at the
    // frame's edge.
    EXPECT_EQ(damage.rectangles(), (std::vector<PixelRect>{{56, 960, 440, 1088}, {0, 1216, 56, 1280}}))
        << "the old row and the new corner, each in cells that start at x = 56 + 64 n";
}

// Each pixel of the frame must lie in exactly one of the areas and the rectangles outside them.
TEST(DamageArea, WhatLiesOutsideTheAreasCoversTheRestOfTheFrameOnce) {
    const PixelRect frame{0, 0, 40, 30};
    // The areas within a case must not overlap each other, or a pixel in two of them would be
    // counted twice. The last case reaches past the frame on several sides.
    const std::vector<std::vector<PixelRect>> cases = {
        {},
        {frame},
        {{0, 0, 8, 8}, {32, 22, 40, 30}},
        {{8, 0, 16, 30}, {24, 8, 32, 16}, {16, 16, 24, 24}},
        {{-10, -10, 5, 50}, {30, 5, 60, 6}},
    };
    for (const std::vector<PixelRect>& areas : cases) {
        std::vector<PixelRect> all = Outside(areas, frame);
        // Cut to the frame, since the areas may stick out of it.
        for (const PixelRect& area : areas) all.push_back(area.Intersection(frame));
        for (int y = frame.top; y < frame.bottom; ++y) {
            for (int x = frame.left; x < frame.right; ++x) {
                const auto holds = [&](const PixelRect& r) {
                    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
                };
                // A count of 0 is a gap and 2 is an overlap.
                EXPECT_EQ(std::ranges::count_if(all, holds), 1) << areas.size() << " areas, pixel " << x << ", " << y;
            }
        }
    }
}

TEST(DamageArea, KeepsAFewRectanglesThatHoldEverythingAddedMergingThoseThatWasteLeast) {
    // Two rectangles at most, so the four that aren't empty must be merged. Joining the three on
    // the left gives 15 x 30 pixels, while joining one of them with the far one would take in a
    // large part of the frame.
    DamageArea area({0, 0, 200, 200}, {}, 2);
    const std::vector<PixelRect> added{{0, 0, 10, 10}, {5, 5, 15, 15}, {100, 100, 110, 110}, {0, 20, 15, 30}, {}};
    for (const PixelRect& rectangle : added) area.Add(rectangle);
    const std::vector<PixelRect> rectangles = area.rectangles();
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[1], (PixelRect{100, 100, 110, 110})) << "the far one stands alone";
    EXPECT_TRUE(rectangles[0].Intersection(rectangles[1]).empty());
    for (const PixelRect& rectangle : added) {
        // The two kept rectangles don't overlap, as checked above, so their shares of an added one
        // add up to its area just when it is held completely.
        const std::int64_t held =
            rectangles[0].Intersection(rectangle).area() + rectangles[1].Intersection(rectangle).area();
        EXPECT_EQ(held, rectangle.area());
    }
    EXPECT_EQ(rectangles[0], (PixelRect{0, 0, 15, 30}));

    // Rows of 2, 4 and 2 cells: the outer two bound only marked cells, yet are no rectangle of the rows.
    DamageArea stepped({0, 0, 4, 3}, {}, 2);
    for (const PixelRect& row : {PixelRect{0, 0, 2, 1}, PixelRect{0, 1, 4, 2}, PixelRect{0, 2, 2, 3}}) stepped.Add(row);
    EXPECT_LE(stepped.rectangles().size(), 2u);
    // The rows take 2 + 4 + 2 = 8 cells, so a smaller area would have lost one.
    EXPECT_GE(stepped.area(), 8);

    DamageArea none({0, 0, 200, 200});
    // Wholly outside the frame, the rectangle must leave the area empty.
    none.Add({300, 300, 310, 310});
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.rectangles().empty());
}

}  // namespace
}  // namespace platform
