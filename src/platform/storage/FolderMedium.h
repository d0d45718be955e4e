#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/StoreMedium.h"

namespace platform {

class SaveFile;

/// The save as files in a folder: "save.db", its snapshot "last-good.db", and "damaged-N/" for saves set aside.
class FolderMedium final : public StoreMedium {
public:
    /// Holds the folder against other copies of the game; throws StoreBusy when one has it already.
    explicit FolderMedium(std::filesystem::path folder);
    ~FolderMedium() override;

    std::optional<StoreContents> Load() override;
    void Write(const StoreContents& contents, const StoreKeys& changed) override;
    void SetAside(const StoreContents& contents) override;
    std::optional<StoreContents> LoadSnapshot() override;
    void WriteSnapshot(const StoreContents& contents) override;

private:
    bool TryLock();
    void Replace(const StoreContents& contents);
    void FinishReplacing();

    std::filesystem::path mFolder;
    int mLock = -1;
    /// The folder could not be opened for the last Load, so it may turn out to hold a save that was never read.
    bool mWasOutOfReach = true;
    /// The next write makes a new file, because there is none, or the present one was left open or refused a write.
    bool mMustReplace = true;
    std::unique_ptr<SaveFile> mSave;
};

}  // namespace platform
