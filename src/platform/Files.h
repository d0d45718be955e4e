#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game's read-only assets, found by resource path, and the folder in which it may keep files.
class Files {
public:
    /// The asset folders are searched in order, so an earlier one overrides a later one.
    Files(std::vector<std::filesystem::path> assetFolders, std::filesystem::path storageFolder);

    /// The file of a resource path with its extension ("Scenes/TitleScene.xml"); never one outside the asset folders.
    std::optional<std::filesystem::path> Find(std::string_view resource) const;
    std::optional<std::string> Read(std::string_view resource) const;
    /// The sorted resource paths of all files in and below a resource folder.
    std::vector<std::string> List(std::string_view folder) const;

    const std::filesystem::path& StorageFolder() const { return mStorageFolder; }

private:
    std::vector<std::filesystem::path> mAssetFolders;
    std::filesystem::path mStorageFolder;
};

/// The baked assets, which lie beside the folder of the running program.
std::filesystem::path BundledAssets();

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces a file so that a crash leaves the old or the new bytes, making its folder if need be; false on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// Renames a file so that the new name survives a power cut; false on failure.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// A new, empty folder that is removed with its contents when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace platform
