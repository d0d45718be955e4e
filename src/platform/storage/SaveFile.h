#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/StoreMedium.h"

namespace platform {

class Database;

/// A store's contents as one SQLite file, with a checksum over all of them; failures throw StoreError.
class SaveFile {
public:
    /// Reads a file without changing it; nothing when it is corrupt.
    static std::optional<StoreContents> Read(const std::filesystem::path& file);
    /// The bytes of a new file that holds `contents`.
    static std::string Image(const StoreContents& contents);
    /// The file in which SQLite keeps the latest transactions of `file`.
    static std::filesystem::path LogOf(const std::filesystem::path& file);

    /// Opens an existing file for writing.
    explicit SaveFile(const std::filesystem::path& file);
    ~SaveFile();

    /// One transaction, which is on the disk when this returns.
    void Write(const StoreContents& contents, const StoreKeys& changed);

private:
    std::unique_ptr<Database> mDatabase;
};

}  // namespace platform
