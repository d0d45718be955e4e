#pragma once

#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "platform/VirtualDevice.h"

/// A world for tests that bring their own few objects; a miss that the test has not taken fails it.
class Stage : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(world.misses(), testing::IsEmpty()); }

    void AddAsset(const std::string& resource, std::string_view xml) {
        platform::WriteFile(assets.path() / (resource + ".xml"), xml);
    }
    /// Builds one <Object> at the top level.
    engine::GameObject& Build(std::string_view xml) {
        const std::string resource = "Built" + std::to_string(++mBuilt);
        AddAsset(resource, xml);
        return *engine::Ref<engine::GameObject>(world.Instantiate(resource, nullptr));
    }

    platform::TemporaryFolder assets;
    platform::VirtualDevice device{{.assetOverrides = {assets.path()}}};
    engine::World world{device.device()};

private:
    int mBuilt = 0;
};
