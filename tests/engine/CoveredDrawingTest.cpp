#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "platform/virtual/VirtualDevice.h"

namespace {

using platform::TextureId;

struct GivenQuad {
    TextureId texture;
    std::array<platform::Vertex, 4> corners;

    bool operator==(const GivenQuad& other) const {
        return texture == other.texture && std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
    }
};

/// Keeps the quads of the frame being drawn. A quad over the whole screen at full alpha covers it, and it tells of
/// those only when asked to.
class KeepingRenderer final : public platform::Renderer {
public:
    explicit KeepingRenderer(bool tellsCovers) : tellsCovers_(tellsCovers) {}

    TextureId LoadTexture(const std::filesystem::path&, float) override { return ++lastTexture_; }
    void FreeTexture(TextureId texture) override { freed.push_back(texture); }
    platform::GlyphImage Glyph(platform::Face, char32_t, int, int) override { return {}; }
    int GlyphGeneration() const override { return 0; }
    void BeginFrame() override { RestartFrame(); }
    void DrawQuads(TextureId texture, std::span<const platform::Vertex> vertices, platform::Blend) override {
        for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
            GivenQuad quad{texture, {vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3]}};
            const bool covers = std::ranges::all_of(quad.corners, [](const platform::Vertex& corner) {
                return corner.color.a == 255 && (corner.x <= 0 || corner.x >= platform::kLayoutWidth) &&
                       (corner.y <= 0 || corner.y >= platform::kLayoutHeight);
            });
            if (covers) {
                // What came before it cannot show.
                frame.clear();
                ++covers_;
            }
            frame.push_back(quad);
            ++given;
        }
    }
    void SetClip(std::optional<platform::Rect>) override {}
    void EndFrame() override {}
    int Covers() const override { return tellsCovers_ ? covers_ : 0; }
    void RestartFrame() override {
        frame.clear();
        covers_ = 0;
    }
    float PixelScale() const override { return 1; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    /// What the frame shows, from the last quad that covered it.
    std::vector<GivenQuad> frame;
    std::size_t given = 0;
    std::vector<TextureId> freed;

private:
    bool tellsCovers_;
    int covers_ = 0;
    TextureId lastTexture_ = platform::kNoTexture;
};

/// A town that goes on moving beneath a page over the whole screen, which has a picture of its own that moves too.
struct Game {
    explicit Game(bool tellsCovers) : renderer(tellsCovers) {
        town.AddComponent<engine::Sprite>().SetSprite("Bg/Title/Title_Cloud_1");
        town.GetComponent<engine::Sprite>()->SetSize({300, 200});
        engine::Sprite& cover = page.AddComponent<engine::Sprite>();
        cover.SetSprite("white");
        cover.SetSize({platform::kLayoutWidth, platform::kLayoutHeight});
        onPage.AddComponent<engine::Sprite>().SetSprite("white");
        onPage.GetComponent<engine::Sprite>()->SetSize({50, 50});
        note.AddComponent<engine::Sprite>().SetSprite("white");
        note.GetComponent<engine::Sprite>()->SetSize({40, 40});
        note.SetActive(false);
    }

    void Frame(int frame) {
        town.position.x = float(frame % 100);
        onPage.position.y = float(frame % 7);
        world.Step();
        world.Draw();
    }

    KeepingRenderer renderer;
    platform::VirtualDevice virtualDevice;
    const platform::Device& base = virtualDevice.device();
    platform::Device device{renderer,  base.fonts,  base.audio,         base.store, base.clock,
                            base.http, base.system, base.notifications, base.files, base.settings};
    engine::World world{device};
    engine::GameObject& town = world.root().AddChild("Town");
    engine::GameObject& page = world.root().AddChild("Page");
    engine::GameObject& onPage = page.AddChild("Picture");
    /// After the page in the tree, so at the page's depth it draws over it.
    engine::GameObject& note = world.root().AddChild("Note");
};

// The renderer forgets whatever was drawn before a quad that covers the whole frame, so the walk may pass over it.
TEST(CoveredDrawing, WhatShowsIsWhatAWalkOfEverythingDrawsWhetherThePageCoversTheFrameOrNot) {
    Game passing(true), whole(false);
    // Frames that start at the page do not even place what lies wholly beneath it while the tree keeps its shape, so
    // the town raised over the page, or a note shown over it, must show at once.
    const struct {
        const char* phase;
        int frames;
        bool shown;
        float alpha;
        std::optional<int> townDepth;
        bool noted;
    } phases[] = {
        {"covered", 40, true, 1, {}, false},
        {"closed", 5, false, 1, {}, false},
        {"covered again", 3, true, 1, {}, false},
        {"fading", 3, true, 0.5f, {}, false},
        {"covered once more", 20, true, 1, {}, false},
        {"town raised over the page", 20, true, 1, 1, false},
        {"town lowered", 20, true, 1, 0, false},
        {"note over the page", 20, true, 1, 0, true},
        {"town beneath the page's depth", 20, true, 1, -1, true},
    };
    int frame = 0;
    // Quads given while the town lies beneath the page, by the game that passes over it and the one that walks it.
    std::pair<std::size_t, std::size_t> givenBeneath;
    for (const auto& [phase, frames, shown, alpha, townDepth, noted] : phases) {
        for (Game* game : {&passing, &whole}) {
            game->page.SetActive(shown);
            game->page.alpha = alpha;
            game->town.SetDepth(townDepth);
            game->note.SetActive(noted);
        }
        for (int step = 0; step < frames; ++step, ++frame) {
            passing.Frame(frame);
            whole.Frame(frame);
            ASSERT_FALSE(whole.renderer.frame.empty());
            ASSERT_EQ(passing.renderer.frame, whole.renderer.frame) << phase << ", frame " << frame;
        }
        if (std::string_view(phase) == "covered once more")
            givenBeneath = {passing.renderer.given, whole.renderer.given};
    }
    EXPECT_LT(givenBeneath.first, givenBeneath.second * 3 / 4) << "the town beneath the page was passed over";
}

TEST(CoveredDrawing, PicturesBeneathACoverStayLoaded) {
    Game passing(true);
    for (int frame = 0; frame < 3000; ++frame) passing.Frame(frame);
    EXPECT_LT(passing.renderer.given, 3000 * 2 + 3000 / 2) << "the town beneath the page was passed over";
    EXPECT_TRUE(passing.renderer.freed.empty()) << "freed texture " << passing.renderer.freed.front();
}

}  // namespace
