#include "platform/storage/FolderMedium.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"
#include "platform/storage/SaveFile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr auto kSave = "save.db";
constexpr auto kSharedIndex = "save.db-shm";
constexpr auto kSnapshot = "last-good.db";
/// A whole save that is about to take the place of the present one and its log.
constexpr auto kSuccessor = "save.db.next";

[[noreturn]] void Fail(const fs::path& path) {
    throw StoreError(fmt::format("{}: {}", path.string(), std::strerror(errno)));
}

/// Never takes "cannot tell" for "no": that would start a new game on top of a save.
bool Exists(const fs::path& file) {
    if (access(file.c_str(), F_OK) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) Fail(file);
    return false;
}

fs::path UnusedAsideFolder(const fs::path& folder) {
    for (int number = 1;; ++number) {
        if (fs::path aside = folder / fmt::format("damaged-{}", number); !Exists(aside)) return aside;
    }
}

void CopyInto(const fs::path& folder, const fs::path& file) {
    if (!Exists(file)) return;
    const auto bytes = ReadFile(file);
    if (!bytes || !WriteFile(folder / file.filename(), *bytes)) Fail(folder);
}

}  // namespace

FolderMedium::FolderMedium(fs::path folder) : mFolder(fs::absolute(folder)) { TryLock(); }

FolderMedium::~FolderMedium() {
    mSave.reset();
    if (mLock >= 0) close(mLock);
}

/// Locks the folder itself, which works on a read-only disk too; false while the folder cannot be made.
bool FolderMedium::TryLock() {
    if (mLock >= 0) return true;
    std::error_code ignored;
    fs::create_directories(mFolder, ignored);
    const int folder = open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        throw StoreBusy(fmt::format("the game is already running with the save in {}", mFolder.string()));
    }
    mLock = folder;
    return true;
}

std::optional<StoreContents> FolderMedium::Load() {
    mSave.reset();
    mWasOutOfReach = mLock < 0;
    const bool interrupted = Exists(mFolder / kSuccessor);
    const fs::path file = mFolder / (interrupted ? kSuccessor : kSave);
    if (!Exists(file)) {
        mMustReplace = true;
        return StoreContents();
    }
    // A damaged log is dropped without a sign, so one that a kill left must not go on holding an earlier game's
    // progress.
    mMustReplace = interrupted || Exists(SaveFile::LogOf(file));
    try {
        return SaveFile::Read(file);
    } catch (const StoreError& error) {
        throw StoreError(fmt::format("the save {} cannot be read: {}", file.string(), error.what()));
    }
}

void FolderMedium::Write(const StoreContents& contents, const StoreKeys& changed) {
    if (mWasOutOfReach && Exists(mFolder / kSave)) return SetAside(contents);
    if (!mMustReplace) {
        try {
            if (!mSave) mSave = std::make_unique<SaveFile>(mFolder / kSave);
            return mSave->Write(contents, changed);
        } catch (const StoreError&) {
            mMustReplace = true;
        }
    }
    Replace(contents);
}

void FolderMedium::SetAside(const StoreContents& contents) {
    mSave.reset();
    const fs::path aside = UnusedAsideFolder(mFolder);
    try {
        for (const fs::path& file : {mFolder / kSave, SaveFile::LogOf(mFolder / kSave), mFolder / kSuccessor}) {
            CopyInto(aside, file);
        }
        Replace(contents);
    } catch (const StoreError&) {
        std::error_code ignored;
        if (!Exists(mFolder / kSuccessor)) fs::remove_all(aside, ignored);
        throw;
    }
}

void FolderMedium::Replace(const StoreContents& contents) {
    mSave.reset();
    if (!TryLock() || !WriteFile(mFolder / kSuccessor, SaveFile::Image(contents))) Fail(mFolder);
    FinishReplacing();
    mMustReplace = mWasOutOfReach = false;
}

/// The old log must go before the new file takes the old name, or SQLite would replay it onto the wrong file.
void FolderMedium::FinishReplacing() {
    for (const fs::path& stale : {SaveFile::LogOf(mFolder / kSave), mFolder / kSharedIndex}) {
        if (unlink(stale.c_str()) != 0 && errno != ENOENT) Fail(stale);
    }
    if (!MoveFile(mFolder / kSuccessor, mFolder / kSave)) Fail(mFolder / kSave);
}

std::optional<StoreContents> FolderMedium::LoadSnapshot() {
    if (!Exists(mFolder / kSnapshot)) return std::nullopt;
    return SaveFile::Read(mFolder / kSnapshot);
}

void FolderMedium::WriteSnapshot(const StoreContents& contents) {
    if (mWasOutOfReach) throw StoreError(fmt::format("{} cannot be opened", mFolder.string()));
    if (!WriteFile(mFolder / kSnapshot, SaveFile::Image(contents))) Fail(mFolder / kSnapshot);
}

}  // namespace platform
