/*
 * Assembles a device from virtual parts, or from real ones where the options ask for them, and
 * gives the game references to them through one Device.
 */
#include "platform/virtual/VirtualDevice.h"

#include "platform/desktop/CurlHttp.h"
#include "platform/graphics/SdlRenderer.h"
#include "platform/storage/FolderMedium.h"
#include "platform/virtual/NullRenderer.h"

namespace platform {
namespace {

std::vector<std::filesystem::path> AssetFolders(const VirtualOptions& options) {
    // The overrides go first because the folders are searched in order, which lets them hide
    // bundled assets.
    auto folders = options.assetOverrides;
    folders.push_back(BundledAssets());
    return folders;
}

std::unique_ptr<Renderer> MakeRenderer(const VirtualOptions& options, Fonts& fonts) {
    if (options.realRenderer) return std::make_unique<SdlRenderer>(SdlWindow::Offscreen(), fonts);
    return std::make_unique<NullRenderer>();
}

std::shared_ptr<StoreMedium> MakeFolderMedium(const Files& files) {
    return std::make_shared<FolderMedium>(files.StorageFolder());
}

}  // namespace

// Members are built in the order of their declaration, not of this list: the temporary folder
// before `files`, `memory` before `store`, and `mDevice` last, since it refers to the others.
VirtualDevice::VirtualDevice(const VirtualOptions& options)
    : files(AssetFolders(options), options.storageFolder.empty() ? mTemporary.path() : options.storageFolder),
      store(options.realStore ? MakeFolderMedium(files) : memory),
      mRenderer(MakeRenderer(options, fonts)),
      mNetwork(options.realHttp ? std::make_unique<CurlHttp>() : nullptr),
      mDevice{*mRenderer, fonts,         audio, store,   clock, mNetwork ? *mNetwork : http,
              system,     notifications, files, settings} {}

VirtualDevice::~VirtualDevice() = default;

// The clock, the notifications and the lists of played sounds carry on into the next run.
void VirtualDevice::EndProcess() {
    store.Reload();
    audio.StopAll();
    system.screenAwake = system.textInput = false;
}

}  // namespace platform
