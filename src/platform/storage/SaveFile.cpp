/*
 * Keeps a store's contents as rows of an SQLite table, beside a one-row table with a checksum over
 * all of them. Image builds such a database in memory and returns its bytes, Write changes an
 * existing file in one transaction, and Read turns a file back into contents. WriteKeys renews the
 * checksum and ReadChecked compares it, so both depend on the same Checksum. Check turns SQLite's
 * result codes into exceptions, and Read answers the Corrupt ones with nothing.
 */
#include "platform/storage/SaveFile.h"

#include <sqlite3.h>

#include <cstdint>

#include "platform/Http.h"

namespace platform {
namespace {

/// The file was read, but makes no sense.
struct Corrupt : StoreError {
    using StoreError::StoreError;
};

void Check(int result) {
    // The low byte is the primary code, so an extended code such as 267 is treated as its primary
    // 11, SQLITE_CORRUPT. SQLITE_ERROR counts as corrupt because a query on a file without the
    // expected tables ends in it.
    switch (result & 0xFF) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:
        case SQLITE_TOOBIG:
            throw Corrupt(sqlite3_errstr(result));
        default:
            throw StoreError(sqlite3_errstr(result));
    }
}

}  // namespace

/// An open SQLite connection.
class Database {
public:
    Database(const std::string& name, int flags) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
        // SQLite usually hands out a connection even when opening fails, so it must have its owner
        // before Check can throw.
        mHandle.reset(handle);
        Check(result);
    }

    sqlite3* handle() const { return mHandle.get(); }
    void Run(const char* sql) { Check(sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr)); }

private:
    // sqlite3_close refuses while a statement is still open, so each Statement must be gone before
    // its Database.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mHandle{nullptr, sqlite3_close};
};

namespace {

/// A prepared statement; bound texts must outlive its next step.
class Statement {
public:
    Statement(Database& database, const char* sql) {
        Check(sqlite3_prepare_v2(database.handle(), sql, -1, &mHandle, nullptr));
    }
    ~Statement() { sqlite3_finalize(mHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(mHandle, index, number)); }
    void Bind(int index, const std::string& bytes) {
        // The bytes are not copied. An empty string becomes a blob of length zero, not NULL,
        // because its data pointer is never null.
        Check(sqlite3_bind_blob64(mHandle, index, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    bool NextRow() {
        const int result = sqlite3_step(mHandle);
        Check(result);
        return result == SQLITE_ROW;
    }
    void Run() {
        NextRow();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(mHandle);
    }

    std::int64_t Number(int column) { return sqlite3_column_int64(mHandle, column); }
    std::string Bytes(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mHandle, column));
        // SQLite gives a null pointer for an empty blob, and the empty range then makes an empty
        // string.
        return {bytes, bytes + sqlite3_column_bytes(mHandle, column)};
    }
    StoreValue Value(int column) {
        // A BLOB column converts nothing, so the stored type alone tells a number from a text.
        if (sqlite3_column_type(mHandle, column) == SQLITE_INTEGER) return int(Number(column));
        return Bytes(column);
    }

private:
    sqlite3_stmt* mHandle = nullptr;
};

/// FNV-1a. SQLite checks only its own structure, and would hand back a value with a flipped bit.
std::int64_t Checksum(const StoreContents& contents) {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001B3; };
    const auto mixText = [&mix](const std::string& text) {
        // The length marks where a text ends; without it "ab", "c" and "a", "bc" would hash alike.
        mix(text.size());
        for (const unsigned char byte : text) mix(byte);
    };
    // The map is sorted by key, so the order in which rows were read has no influence on the sum.
    for (const auto& [key, value] : contents) {
        mixText(key);
        // Without the kind of value, the number 0 and an empty text would both mix in a single 0.
        mix(value.index());
        if (const int* number = std::get_if<int>(&value)) {
            mix(*number);
        } else {
            mixText(std::get<std::string>(value));
        }
    }
    return std::int64_t(hash);
}

// The checksum covers all of `contents` but only `keys` are written, so a changed key left out of
// `keys` makes the next read fail. A key that `contents` lacks is deleted.
void WriteKeys(Database& database, const StoreContents& contents, const StoreKeys& keys) {
    Statement put(database, "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    for (const std::string& key : keys) {
        if (const auto entry = contents.find(key); entry != contents.end()) {
            put.Bind(1, key);
            std::visit([&put](const auto& value) { put.Bind(2, value); }, entry->second);
            put.Run();
        } else {
            Statement erase(database, "DELETE FROM entries WHERE key = ?");
            erase.Bind(1, key);
            erase.Run();
        }
    }
    // Relies on the one row that Image inserts, since an update of an empty table would store
    // nothing.
    Statement seal(database, "UPDATE seal SET checksum = ?");
    seal.Bind(1, Checksum(contents));
    seal.Run();
}

std::optional<StoreContents> ReadChecked(Database& database) {
    Statement structure(database, "PRAGMA integrity_check");
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage.
    if (!structure.NextRow() || structure.Bytes(0) != "ok") return std::nullopt;

    StoreContents contents;
    Statement entries(database, "SELECT key, value FROM entries");
    while (entries.NextRow()) contents.emplace(entries.Bytes(0), entries.Value(1));

    Statement seal(database, "SELECT checksum FROM seal");
    if (!seal.NextRow() || seal.Number(0) != Checksum(contents)) return std::nullopt;
    return contents;
}

}  // namespace

std::optional<StoreContents> SaveFile::Read(const std::filesystem::path& file) {
    // Without a log to replay, "immutable" lets SQLite read from a folder in which it cannot make its helper files.
    std::error_code ignored;
    // An immutable file is read without its log, which would lose the latest transactions if there
    // were one.
    const char* options = std::filesystem::exists(LogOf(file), ignored) ? "" : "?immutable=1";
    try {
        Database database("file:" + UrlEncode(file.string()) + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return ReadChecked(database);
    } catch (const Corrupt&) {
        // Other failures, such as a file that cannot be opened, pass through as StoreError, so
        // they are not mistaken for damage.
        return std::nullopt;
    }
}

std::string SaveFile::Image(const StoreContents& contents) {
    Database database(":memory:", SQLITE_OPEN_READWRITE);
    database.Run(
        "CREATE TABLE entries (key BLOB PRIMARY KEY, value BLOB);"
        "CREATE TABLE seal (checksum INTEGER); INSERT INTO seal VALUES (0)");
    StoreKeys keys;
    for (const auto& entry : contents) keys.insert(entry.first);
    WriteKeys(database, contents, keys);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(database.handle(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw StoreError("out of memory");
    std::string image(bytes.get(), bytes.get() + size);
    // Born in write-ahead mode, the file never needs a rollback journal, which a reader could not replay.
    constexpr int kFormatVersionsOffset = 18;
    // Bytes 18 and 19 of the header are SQLite's write and read versions, where 2 means
    // write-ahead logging.
    return image.replace(kFormatVersionsOffset, 2, "\2\2");
}

std::filesystem::path SaveFile::LogOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

SaveFile::SaveFile(const std::filesystem::path& file)
    : mDatabase(std::make_unique<Database>(file, SQLITE_OPEN_READWRITE)) {
    // In this mode FULL syncs the log at each commit, on which the promise of Write rests.
    mDatabase->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

SaveFile::~SaveFile() = default;

void SaveFile::Write(const StoreContents& contents, const StoreKeys& changed) {
    int moved = 0;
    // A file deleted or renamed while open would still accept writes, but they would not reach the
    // save's path.
    sqlite3_file_control(mDatabase->handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved) throw StoreError("the save file was removed");
    try {
        mDatabase->Run("BEGIN IMMEDIATE");
        WriteKeys(*mDatabase, contents, changed);
        mDatabase->Run("COMMIT");
    } catch (const StoreError&) {
        // Its result is ignored, because there may be no transaction left to roll back and the
        // first error is the one to report.
        sqlite3_exec(mDatabase->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
