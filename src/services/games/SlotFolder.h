#pragma once

#include <filesystem>

#include "services/games/GameServices.h"

/// Saved-game slots as files, each a line of metadata followed by its bytes and always replaced whole.
class SlotFolder {
public:
    explicit SlotFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// Settles a conflict for the longest played time. A damaged slot fails once, and is kept aside.
    std::optional<OpenSlot> Open(const std::string& name) const;
    /// When the slot has changed since it was opened, the bytes become a rival version for the next `Open` to judge.
    bool Commit(const OpenSlot& slot, const SlotMetadata& metadata, const std::string& bytes) const;
    std::optional<std::string> Read(const OpenSlot& slot) const;
    std::optional<SlotMetadata> Metadata(const OpenSlot& slot) const;

private:
    std::filesystem::path File(const std::string& name, const char* extension) const;
    bool SettleConflict(const std::string& name) const;

    std::filesystem::path mFolder;
};
