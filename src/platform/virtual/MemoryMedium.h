#pragma once

#include <vector>

#include "platform/storage/StoreMedium.h"

namespace platform {

/// A save that rests in memory, with its failures in a test's hands.
class MemoryMedium final : public StoreMedium {
public:
    std::optional<StoreContents> Load() override;
    void Write(const StoreContents& contents, const StoreKeys& changed) override;
    void SetAside(const StoreContents& contents) override;
    std::optional<StoreContents> LoadSnapshot() override { return snapshot; }
    void WriteSnapshot(const StoreContents& contents) override;

    StoreContents saved;
    std::optional<StoreContents> snapshot;
    std::vector<StoreContents> keptAside;
    int writes = 0;
    /// Every write fails, as on a full disk.
    bool full = false;
    /// The save reads as corrupt until it is set aside.
    bool corrupt = false;

private:
    void CheckRoom() const;
};

}  // namespace platform
