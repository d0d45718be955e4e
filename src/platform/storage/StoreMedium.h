#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

using StoreValue = std::variant<int, std::string>;
using StoreContents = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// The storage refused a read or a write; the message is fit for the player.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another running copy of the game holds the storage folder.
struct StoreBusy : StoreError {
    using StoreError::StoreError;
};

/// Where a Store's contents rest between runs; an operation that fails throws StoreError and changes nothing.
class StoreMedium {
public:
    virtual ~StoreMedium() = default;

    /// Nothing when the save is corrupt.
    virtual std::optional<StoreContents> Load() = 0;
    /// Brings the changed keys into line with `contents`.
    virtual void Write(const StoreContents& contents, const StoreKeys& changed) = 0;
    /// Moves the save to where it is never written again, and makes `contents` the save.
    virtual void SetAside(const StoreContents& contents) = 0;

    /// Nothing when there is no whole snapshot.
    virtual std::optional<StoreContents> LoadSnapshot() = 0;
    virtual void WriteSnapshot(const StoreContents& contents) = 0;
};

}  // namespace platform
