#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Device.h"
#include "platform/virtual/CannedHttp.h"
#include "platform/virtual/MemoryMedium.h"
#include "platform/virtual/RecordedAudio.h"
#include "platform/virtual/VirtualClock.h"
#include "platform/virtual/VirtualNotifications.h"
#include "platform/virtual/VirtualSystem.h"

namespace platform {

/// Which parts of a VirtualDevice are the real thing.
struct VirtualOptions {
    /// Searched, in order, before the bundled assets.
    std::vector<std::filesystem::path> assetOverrides = {};
    /// Empty for a new temporary folder.
    std::filesystem::path storageFolder = {};
    /// The save is a file in the storage folder instead of `memory`.
    bool realStore = false;
    /// Frames are really drawn, off screen, so that SavePng works.
    bool realRenderer = false;
    /// Requests go to the network instead of `http`.
    bool realHttp = false;
};

/// A device without window, speaker or passing time, for tests and scripted play.
class VirtualDevice {
public:
    explicit VirtualDevice(const VirtualOptions& options = {});
    ~VirtualDevice();

    Device& device() { return mDevice; }
    /// What the end of the game's process does: uncommitted changes are lost and all sound stops.
    void EndProcess();

private:
    TemporaryFolder mTemporary;

public:
    Settings settings;
    VirtualClock clock;
    RecordedAudio audio{clock};
    CannedHttp http{clock};
    VirtualSystem system;
    VirtualNotifications notifications{clock};
    Files files;
    Fonts fonts{files};
    const std::shared_ptr<MemoryMedium> memory = std::make_shared<MemoryMedium>();
    Store store;

private:
    std::unique_ptr<Renderer> mRenderer;
    std::unique_ptr<Http> mNetwork;
    Device mDevice;
};

}  // namespace platform
