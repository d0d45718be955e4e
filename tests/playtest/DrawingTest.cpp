#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/Label.h"
#include "platform/Files.h"
#include "platform/graphics/SdlRenderer.h"
#include "playtest/Driver.h"

namespace {

using testing::HasSubstr;

/// Fades its object in and out a little every frame, which changes nothing but the tints of what it draws.
class Fader : public engine::Component {
public:
    void Update() override { object().alpha = 0.5f + 0.4f * std::sin(world().time() * 3); }
};

constexpr auto kScene = R"xml(
<Scene><Object name="Room">
  <Object name="Sign" at="0 200"><Fader/><Label text="Fading away"/></Object>
</Object></Scene>)xml";

class CheckedDrawing : public testing::Test {
protected:
    CheckedDrawing() {
        platform::WriteFile(folder.path() / "Scenes/Room.xml", kScene);
        driver.Start();
    }

    platform::SdlRenderer& renderer() {
        return dynamic_cast<platform::SdlRenderer&>(driver.device().device().renderer);
    }

    platform::TemporaryFolder folder;
    playtest::Driver driver{
        {.device = {.assetOverrides = {folder.path()}, .realRenderer = true}, .boot = [](engine::World& world) {
             world.registry().Add<Fader>();
             world.LoadScene("Room");
         }}};
};

TEST_F(CheckedDrawing, AFadeIsRedrawnAsAWholeFrameWouldBe) {
    driver.DrawEveryFrame(platform::Redraw::Checked, folder.path() / "mismatch");
    driver.Wait(1);
    const platform::DrawCounts counts = renderer().Counts();
    EXPECT_EQ(counts.mismatches, 0u);
    // Near the ends of the fade a tint may stay the same for a frame or two.
    EXPECT_GT(counts.shown, 50u) << "the fade is shown";
}

TEST_F(CheckedDrawing, AFadeHiddenFromTheTrackerFailsItsFrameAndKeepsBothPictures) {
    renderer().OverlookTints(true);
    const auto evidence = folder.path() / "mismatch";
    driver.DrawEveryFrame(platform::Redraw::Checked, evidence);
    try {
        driver.Wait(1);
        FAIL() << "the stale frame went unnoticed";
    } catch (const playtest::Failure& failure) {
        // The start takes a step; the first frame drawn after it is whole, and the fade is missed on the next.
        EXPECT_THAT(failure.what(), HasSubstr("the frame of step 3 (0.05 s) differs from its whole redraw"));
    }
    const auto tracked = platform::ReadFile(evidence / "step3-tracked.png");
    const auto whole = platform::ReadFile(evidence / "step3-whole.png");
    ASSERT_TRUE(tracked && whole);
    EXPECT_NE(*tracked, *whole);
}

}  // namespace
