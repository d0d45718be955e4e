#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/StoreMedium.h"

namespace platform {

/// The persistent key-value store: changes gather in memory, and Commit writes them all or none.
class Store {
public:
    /// Reads the medium. A corrupt save is kept aside and the last snapshot takes its place (see WasDamaged).
    explicit Store(std::shared_ptr<StoreMedium> medium);

    bool Has(std::string_view key) const;
    /// A getter gives its fallback for a key that is absent or holds the other kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::u16string GetString16(std::string_view key, std::u16string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    /// Any bytes, or any 16-bit units, come back exactly as they were set.
    void SetString(std::string_view key, std::string_view value);
    void SetString16(std::string_view key, std::u16string_view value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);

    /// Writes all changes since the last commit as one transaction; free when there are none. After a failure the
    /// changes stay pending for the next try, and LastError says why.
    bool Commit();
    bool HasPendingChanges() const { return mMustSetAside || !mChangedKeys.empty(); }
    const std::string& LastError() const { return mLastError; }
    /// Forgets everything that was not committed and reads the medium afresh, as a new process would.
    void Reload();

    /// Keeps a copy of the present contents to fall back on; call it once a save has loaded well.
    bool TakeSnapshot();
    /// Keeps the damaged save aside and goes on from the snapshot; false, and an empty store, when there is none.
    bool SetAsideAndRestoreSnapshot();
    /// Keeps the damaged save aside and goes on with an empty store.
    void SetAside();
    /// Whether a save was set aside since the store was opened.
    bool WasDamaged() const { return mWasDamaged; }

private:
    void Set(std::string_view key, StoreValue value);
    void StartOver(StoreContents contents);

    std::shared_ptr<StoreMedium> mMedium;
    StoreContents mContents;
    StoreKeys mChangedKeys;
    std::string mLastError;
    bool mWasDamaged = false;
    /// The medium still holds a damaged save, which nothing may overwrite.
    bool mMustSetAside = false;
};

}  // namespace platform
