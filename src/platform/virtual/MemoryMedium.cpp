/*
 * Keeps the save, the snapshot and the saves set aside as whole copies in memory, with flags that
 * make reads or writes fail.
 */
#include "platform/virtual/MemoryMedium.h"

namespace platform {

std::optional<StoreContents> MemoryMedium::Load() {
    if (corrupt) return std::nullopt;
    return saved;
}

void MemoryMedium::Write(const StoreContents& contents, const StoreKeys&) {
    // Comes first, so that a refused write leaves both save and count untouched.
    CheckRoom();
    saved = contents;
    ++writes;
}

void MemoryMedium::SetAside(const StoreContents& contents) {
    CheckRoom();
    keptAside.push_back(saved);
    saved = contents;
    corrupt = false;
}

void MemoryMedium::WriteSnapshot(const StoreContents& contents) {
    CheckRoom();
    snapshot = contents;
}

void MemoryMedium::CheckRoom() const {
    if (full) throw StoreError("the disk is full");
}

}  // namespace platform
