#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/loader/Resources.h"
#include "platform/virtual/VirtualDevice.h"

namespace {

using platform::TextureId;

/// Remembers at what scale each picture was asked for; a picture is ready once the test says so.
class LoadingRenderer final : public platform::Renderer {
public:
    TextureId LoadTexture(const std::filesystem::path&, float scale) override {
        scales.push_back(scale);
        // The id is the number of requests so far, so ids start at 1 and the newest one equals the
        // length of the list.
        return TextureId(scales.size());
    }
    bool IsReady(TextureId texture) const override { return ready.contains(texture); }
    void FreeTexture(TextureId) override {}
    platform::GlyphImage Glyph(platform::Face, char32_t, int, int) override { return {}; }
    int GlyphGeneration() const override { return 0; }
    void BeginFrame() override {}
    void DrawQuads(TextureId, std::span<const platform::Vertex>, platform::Blend) override {}
    void SetClip(std::optional<platform::Rect>) override {}
    void EndFrame() override {}
    float PixelScale() const override { return 1; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    std::vector<float> scales;
    std::set<TextureId> ready;
};

class PictureSize : public testing::Test {
protected:
    platform::VirtualDevice virtualDevice;
    LoadingRenderer renderer;
    const platform::Device& base = virtualDevice.device();
    // Members are built in the order written: the renderer and the base device must come before
    // this one, and the resources after it.
    platform::Device device{renderer,  base.fonts,  base.audio,         base.store, base.clock,
                            base.http, base.system, base.notifications, base.files, base.settings};
    engine::Resources resources{device};

    /// The texture of the copy asked for last.
    TextureId Latest() const { return TextureId(renderer.scales.size()); }
};

// A monster icon is baked at 240 pixels: in a grid it is drawn at about 130, in the item-get popup at full size.
TEST_F(PictureSize, AnIconIsCopiedAtTheNearestSizeNotBelowTheDrawnOneAndOtherPicturesByHalves) {
    // Icons shrink in steps of the square root of two, so 0.54 lies between 0.5 and 0.7071 and
    // takes the upper step. Other pictures shrink by halves, so 0.54 stays at 1. At 0.05 both stop
    // at a floor, 0.125 for icons and 0.25 for the rest.
    const struct {
        const char* picture;
        float magnification, scale;
    } cases[] = {
        {"Sprite/UI/MonsterIcon/Mon_1101", 1.2f, 1},
        {"Sprite/UI/MonsterIcon/Mon_1101", 0.75f, 1},
        {"Sprite/UI/MonsterIcon/Mon_1101", 0.54f, 0.7071f},
        {"Sprite/UI/MonsterIcon/Mon_1101", 0.5f, 0.5f},
        {"Sprite/UI/EggIcon/Egg_1_1", 0.3f, 0.3536f},
        {"Sprite/UI/UseItemIcon/Box_Egg", 0.05f, 0.125f},
        {"Bg/Title/Title_Cloud_1", 0.9f, 1},
        {"Bg/Title/Title_Cloud_1", 0.54f, 1},
        {"Bg/Title/Title_Cloud_1", 0.3f, 0.5f},
        {"Bg/Title/Title_Cloud_1", 0.05f, 0.25f},
    };
    for (const auto& [name, magnification, scale] : cases) {
        // New resources for each case, since a copy kept from an earlier one would be reused and
        // no scale noted.
        engine::Resources fresh{device};
        const engine::Picture* picture = fresh.FindPicture(name);
        ASSERT_NE(picture, nullptr) << name;
        renderer.scales.clear();
        fresh.Texture(*picture, magnification);
        ASSERT_EQ(renderer.scales.size(), 1);
        EXPECT_NEAR(renderer.scales[0], scale, 1e-4) << name << " at " << magnification;
        EXPECT_GE(renderer.scales[0], std::min(magnification, 1.0f)) << "never blurred";
    }
}

TEST_F(PictureSize, WhileTheCopyOfTheRightSizeLoadsAReadyOneStandsInTheSharperFirst) {
    const engine::Picture& icon = *resources.FindPicture("Sprite/UI/MonsterIcon/Mon_1101");
    const TextureId large = resources.Texture(icon, 1);
    EXPECT_EQ(resources.Texture(icon, 1), large) << "nothing ready: the one asked for, which draws nothing";
    renderer.ready.insert(large);
    EXPECT_EQ(resources.Texture(icon, 0.2f), large);
    // 0.2 rounds up to a quarter-size copy.
    const TextureId small = Latest();
    EXPECT_NE(small, large);
    EXPECT_EQ(resources.Texture(icon, 0.5f), large);
    const TextureId middle = Latest();
    renderer.ready.insert(small);
    // Half size is two steps from both ready copies, 1 and 0.25, so the tie goes to the larger.
    EXPECT_EQ(resources.Texture(icon, 0.5f), large) << "as near as the small one, and sharper";
    renderer.ready.erase(large);
    EXPECT_EQ(resources.Texture(icon, 0.5f), small);
    renderer.ready.insert(middle);
    EXPECT_EQ(resources.Texture(icon, 0.5f), middle);
    EXPECT_EQ(renderer.scales.size(), 3) << "each copy is asked for once";
}

}  // namespace
