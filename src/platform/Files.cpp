/*
 * Looks up assets by relative path through an ordered list of folders, and replaces files by way
 * of a draft that is synced and then renamed. WriteFile leaves the reason for a failure in errno.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool StaysInside(const fs::path& resource) {
    // Compares whole steps, so "a/../b" is refused but "..b" is not.
    return resource.is_relative() && std::ranges::none_of(resource, [](const fs::path& step) { return step == ".."; });
}

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest, and also
        // after an interrupting signal. Any other error leaves bytes over, which makes the result
        // false.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    const bool whole = bytes.empty() && fsync(descriptor) == 0;
    // Closing comes first in the condition, so the descriptor is closed even after a failed write.
    return close(descriptor) == 0 && whole;
}

}  // namespace

Files::Files(std::vector<fs::path> assetFolders, fs::path storageFolder)
    : mAssetFolders(std::move(assetFolders)), mStorageFolder(std::move(storageFolder)) {}

std::optional<fs::path> Files::Find(std::string_view resource) const {
    const fs::path relative(resource);
    if (!StaysInside(relative)) return std::nullopt;
    for (const fs::path& folder : mAssetFolders) {
        std::error_code ignored;
        if (fs::path file = folder / relative; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::Read(std::string_view resource) const {
    const auto file = Find(resource);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Files::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges those found in several asset folders.
    std::set<std::string> resources;
    for (const fs::path& root : mAssetFolders) {
        std::error_code absent;
        // With an error code, a folder that cannot be opened gives an empty range and no
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file()) resources.insert(entry.path().lexically_relative(root));
        }
    }
    return {resources.begin(), resources.end()};
}

// For a program at /opt/game/bin/game this is /opt/game/assets.
fs::path BundledAssets() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file did not open or has become shorter since its size was taken; an empty file
    // gives an empty string.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The draft lies beside its target because a rename cannot cross file systems.
    const fs::path draft = file.string() + ".tmp";
    if (WriteAndSync(draft, bytes) && MoveFile(draft, file)) return true;
    // Removing the draft may change errno, so the first reason is kept for the caller.
    const int reason = errno;
    fs::remove(draft, ignored);
    errno = reason;
    return false;
}

bool MoveFile(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    // The new name is an entry in the folder, so the folder is synced too. The rename has already
    // happened, so a failure here is not reported.
    if (const int folder = open(to.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quendle-XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable string.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

}  // namespace platform
