/*
 * Serves reads and writes from a map in memory and passes it to the medium on commit, along with
 * the keys that changed. A damaged save takes another path: StartOver replaces the contents and
 * raises mMustSetAside, and until a commit succeeds, each one calls SetAside on the medium instead
 * of Write. StoreErrors from writing end up in mLastError, while what Load or LoadSnapshot throws
 * reaches the caller.
 */
#include "platform/Store.h"

#include "platform/Unicode.h"

namespace platform {
namespace {

// Null both for an absent key and for a value of another type, so the getters treat the two alike.
template <class T>
const T* Find(const StoreContents& contents, std::string_view key) {
    const auto entry = contents.find(key);
    return entry == contents.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Store::Store(std::shared_ptr<StoreMedium> medium) : mMedium(std::move(medium)) { Reload(); }

bool Store::Has(std::string_view key) const { return mContents.contains(key); }

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(mContents, key);
    return value ? *value : std::string(fallback);
}

std::u16string Store::GetString16(std::string_view key, std::u16string_view fallback) const {
    const auto* value = Find<std::string>(mContents, key);
    return value ? ToUtf16(*value) : std::u16string(fallback);
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(mContents, key);
    return value ? *value : fallback;
}

void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Store::SetString16(std::string_view key, std::u16string_view value) { Set(key, ToUtf8(value)); }
void Store::SetInt(std::string_view key, int value) { Set(key, value); }

void Store::Set(std::string_view key, StoreValue value) {
    const auto [entry, isNew] = mContents.try_emplace(std::string(key));
    // An equal value leaves nothing to commit. A new entry must skip this test, since its default
    // value may equal the one being set and the key would go unrecorded.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    mChangedKeys.emplace(key);
}

void Store::Delete(std::string_view key) {
    // The key is now listed as changed but missing from the contents, which is how a deletion
    // shows in what Write receives.
    if (mContents.erase(std::string(key))) mChangedKeys.emplace(key);
}

bool Store::Commit() {
    if (!HasPendingChanges()) return true;
    try {
        if (mMustSetAside) {
            mMedium->SetAside(mContents);
        } else {
            mMedium->Write(mContents, mChangedKeys);
        }
    } catch (const StoreError& error) {
        mLastError = error.what();
        return false;
    }
    mMustSetAside = false;
    mChangedKeys.clear();
    mLastError.clear();
    return true;
}

void Store::Reload() {
    // Loading comes first: if it throws, the contents and the pending changes are still as they
    // were.
    auto contents = mMedium->Load();
    mChangedKeys.clear();
    mLastError.clear();
    mWasDamaged = mMustSetAside = false;
    if (contents) {
        mContents = std::move(*contents);
    } else {
        SetAsideAndRestoreSnapshot();
    }
}

bool Store::TakeSnapshot() {
    try {
        // Copies what is in memory, uncommitted changes included.
        mMedium->WriteSnapshot(mContents);
        return true;
    } catch (const StoreError& error) {
        mLastError = error.what();
        return false;
    }
}

bool Store::SetAsideAndRestoreSnapshot() {
    const auto snapshot = mMedium->LoadSnapshot();
    StartOver(snapshot.value_or(StoreContents()));
    return snapshot.has_value();
}

void Store::SetAside() { StartOver({}); }

void Store::StartOver(StoreContents contents) {
    mContents = std::move(contents);
    mWasDamaged = mMustSetAside = true;
    // The result can be ignored: after a failure mMustSetAside stays set, so changes count as
    // pending and the next Commit tries again.
    Commit();
}

}  // namespace platform
