#pragma once

#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"

/// A bare world for tests of single components, with scene files written on the spot. A miss that the test has not
/// taken fails it.
class Stage : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(world.misses(), testing::IsEmpty()); }

    /// Puts an XML file at a resource path.
    void Write(const std::string& path, const std::string& xml);
    /// Builds an <Object> at the top level.
    engine::GameObject& Build(const std::string& xml);
    void Step(int frames = 1);
    void Wait(float seconds);

    // The finger, in layout space; each takes one frame.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release(engine::Vec2 point);
    void Tap(engine::Vec2 point);

    platform::TemporaryFolder assets;
    platform::VirtualDevice device{{.assetOverrides = {assets.path()}}};
    engine::World world{device.device(), {.checkLayout = true}};

private:
    int built_ = 0;
};
