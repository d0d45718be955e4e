#include <gtest/gtest.h>

#include <array>

#include "platform/graphics/Image.h"
#include "platform/graphics/Overdraw.h"
#include "platform/graphics/SdlRenderer.h"
#include "platform/virtual/VirtualDevice.h"
#include "support/Quads.h"

namespace platform {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr Rgba kSolid = {255, 255, 255, 255};

struct Quad {
    Rect at;
    bool opaque = false;
    Rgba color = kSolid;
    Blend blend = Blend::Normal;
    std::optional<PixelRect> clip = std::nullopt;
};

FrameRecord Frame(const std::vector<Quad>& quads) {
    FrameRecord frame;
    frame.Begin(kWidth, kHeight, 1);
    for (const Quad& quad : quads) {
        frame.Add(1, quad.blend, quad.clip, support::UprightCorners(quad.at, quad.color), quad.opaque);
    }
    return frame;
}

TEST(Overdraw, AQuadIsLeftOutOnlyWhereALaterOneDecidesAllItMayTouch) {
    // A card under an opaque icon, as a cell of a grid draws them; the card is the first quad of each case.
    const Rect card{100, 100, 150, 150}, inside{110, 110, 130, 130};
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        PixelRect area;
        std::vector<bool> covered;
    };
    const PixelRect screen{0, 0, kWidth, kHeight};
    const std::vector<Case> cases = {
        {"under an opaque icon", {{inside}, {card, true}}, screen, {true, false}},
        {"reaching half a pixel past the icon",
         {{{110, 110, 130, 130.5f}}, {{110, 110, 130, 130}, true}},
         screen,
         {false, false}},
        {"over the icon that comes first", {{card, true}, {inside}}, screen, {false, false}},
        {"under a picture with clear texels", {{inside}, {card}}, screen, {false, false}},
        {"under a faded icon", {{inside}, {card, true, {255, 255, 255, 254}}}, screen, {false, false}},
        {"under an added one", {{inside}, {card, true, kSolid, Blend::Additive}}, screen, {false, false}},
        {"under an icon that its clip cuts",
         {{inside}, {card, true, kSolid, Blend::Normal, PixelRect{0, 0, 720, 200}}},
         screen,
         {false, false}},
        {"in the part of the frame drawn again",
         {{{100, 100, 300, 100}}, {card, true}},
         {120, 120, 200, 180},
         {true, false}},
        {"outside the part drawn again", {{{100, 100, 300, 100}}, {card, true}}, {260, 120, 300, 180}, {false, false}},
        // The middle one is left out too: the last cover is drawn, so what lies under both is still painted over.
        {"under two covers in turn", {{inside}, {card, true}, {{90, 90, 170, 170}, true}}, screen, {true, true, false}},
        {"beside covers that together hold it but neither alone",
         {{inside}, {{100, 100, 75, 150}, true}, {{175, 100, 75, 150}, true}},
         screen,
         {false, false, false}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CoveredQuads(Frame(test.quads), test.area), test.covered) << test.name;
    }
}

TEST(Overdraw, AnyNumberOfCoversInARowIsFoundAtLeastForTheLargest) {
    // A row of small opaque tiles, then one large opaque panel over the row, then a quad over everything: the many
    // tiles do not crowd the panel out of the covers that are kept.
    std::vector<Quad> quads;
    for (int tile = 0; tile < 70; ++tile) quads.push_back({{tile * 10.0f, 300, 10, 10}, true});
    quads.push_back({{0, 200, 720, 200}, true});
    for (int tile = 0; tile < 70; ++tile) quads.push_back({{tile * 10.0f, 305, 10, 10}, true});
    const std::vector<bool> covered = CoveredQuads(Frame(quads), {0, 0, kWidth, kHeight});
    for (int tile = 0; tile < 70; ++tile) EXPECT_TRUE(covered[tile]) << tile;
    EXPECT_FALSE(covered[70]);
    for (int tile = 71; tile < 141; ++tile) EXPECT_FALSE(covered[tile]) << tile;
}

TEST(Overdraw, LeavingOutWhatIsPaintedOverGivesTheSamePixelsAndFillsLess) {
    VirtualDevice device{{.realRenderer = true}};
    auto& renderer = dynamic_cast<SdlRenderer&>(device.device().renderer);
    // Drawn whole each time, but as tracked frames are: the reference that they are checked against leaves nothing out.
    renderer.SetRedraw(Redraw::Changes);
    const TextureId icon = renderer.LoadTexture(device.files.Find("Sprite/UI/MonsterIcon/Mon_1101.png").value());
    const TextureId card = renderer.LoadTexture(device.files.Find("Sprite/UI/Kit/card.png").value());
    ASSERT_TRUE(renderer.AwaitPictures());
    const std::filesystem::path shot = device.files.StorageFolder() / "shot.png";
    const auto quad = [&](TextureId texture, Rect at, Rgba color, Blend blend = Blend::Normal) {
        renderer.DrawQuads(texture, support::UprightCorners(at, color), blend);
    };
    // Cells at places and sizes that fall between pixels, each a card, a tinted icon over most of it, a glow under
    // the icon's edge and a solid patch over the icon's foot, some of them cut by a clip.
    const auto frame = [&](bool drawCovered) {
        renderer.DrawCovered(drawCovered);
        renderer.RedrawWhole();
        renderer.BeginFrame();
        quad(kNoTexture, {0, 0, kWidth, kHeight}, {30, 60, 90, 255});
        for (int cell = 0; cell < 12; ++cell) {
            const float x = 20.3f + cell % 4 * 171.7f, y = 40.6f + cell / 4 * 163.35f, size = 137.8f + cell * 0.21f;
            if (cell == 5) renderer.SetClip(Rect{0, 0, kWidth, y + 60.5f});
            quad(card, {x, y, size, size}, kSolid);
            quad(card, {x + 10, y + 10, size - 20, size - 20}, {200, 200, 255, 180});
            quad(kNoTexture, {x + 2, y + 2, size - 4, 9.5f}, {255, 220, 0, 120}, Blend::Additive);
            quad(icon, {x + 8.4f, y + 8.4f, size - 16.8f, size - 16.8f}, {255, 230, 210, 255});
            quad(kNoTexture, {x + 30, y + size - 40, size - 60, 25.25f}, {90, 40, 10, 255});
            if (cell == 7) renderer.SetClip(std::nullopt);
        }
        renderer.EndFrame();
        EXPECT_TRUE(renderer.SavePng(shot));
        return std::pair(LoadImage(shot).value(), renderer.Counts().pixelsFilled);
    };
    const auto [everything, filledBefore] = frame(true);
    const auto [leftOut, filledAfter] = frame(false);
    EXPECT_TRUE(std::ranges::equal(leftOut.pixels, everything.pixels));
    // The inner cards are left out, and only they are.
    const std::uint64_t drawnWhole = filledBefore, drawnLeavingOut = filledAfter - filledBefore;
    EXPECT_LT(drawnLeavingOut, drawnWhole - 12 * 100 * 100);
    EXPECT_GT(drawnLeavingOut, drawnWhole - 12 * 125 * 125);
}

}  // namespace
}  // namespace platform
