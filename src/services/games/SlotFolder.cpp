/*
 * Stores each slot as a file holding a revision, metadata and bytes, and detects saves made on top
 * of an outdated version. Open hands out the revision it found, and Commit compares it with the
 * one now in the file. A match replaces the slot; a mismatch writes a rival file beside it. The
 * next Open, or the next conflicting Commit, settles the two by played time and removes the rival.
 * Damaged or unreadable content is passed around as nullopt, which is kept distinct from an absent
 * file.
 */
#include "services/games/SlotFolder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSlot = ".slot";
constexpr const char* kRival = ".rival";
constexpr const char* kDamaged = ".damaged";

// The defaults stand for a slot that was never written: revision 0, so its first commit is written
// as revision 1.
struct Version {
    std::int64_t revision = 0;
    SlotMetadata metadata;
    std::string bytes;
};

/// A slot's name comes from outside, so dots, slashes and all else that a path gives meaning to are spelt in hex.
std::string FileName(std::string_view slotName) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    std::string name;
    for (const char c : slotName) {
        // The percent sign is not in the plain set either, so it is encoded too and two different
        // slot names cannot give the same text: "a.b" becomes "a%2Eb", while "a%2Eb" becomes
        // "a%252Eb".
        name += kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", std::uint8_t(c));
    }
    return name;
}

std::optional<Version> ParseVersion(const std::string& text) {
    // JSON escapes line breaks inside strings, so the first one in the file ends the header even
    // when the description has several lines. The bytes after it may hold anything.
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == text.npos) return std::nullopt;
    try {
        const auto header = nlohmann::json::parse(text.substr(0, lineEnd));
        Version version{
            header.at("revision"), {header.at("played"), header.at("description")}, text.substr(lineEnd + 1)};
        // A file cut short or grown has a header that still parses; only the size gives it away.
        if (header.at("size") == version.bytes.size()) return version;
    } catch (const nlohmann::json::exception&) {
        // As damaged as one of the wrong size.
    }
    return std::nullopt;
}

bool IsAbsent(const fs::path& file) {
    std::error_code error;
    // When the check itself fails, the file counts as present. Taken for absent, it would read as
    // an empty slot and the next commit could replace a real save.
    return !fs::exists(file, error) && !error;
}

/// An absent file is an empty version.
std::optional<Version> ReadVersion(const fs::path& file) {
    // A file that exists but cannot be read becomes an empty text, which has no header line and so
    // gives nullopt.
    return IsAbsent(file) ? Version{} : ParseVersion(platform::ReadFile(file).value_or(""));
}

bool WriteVersion(const fs::path& file, const Version& version) {
    const nlohmann::json header = {{"revision", version.revision},
                                   {"played", version.metadata.playedSeconds},
                                   {"description", version.metadata.description},
                                   {"size", version.bytes.size()}};
    // With the replace handler, invalid UTF-8 in the description is substituted; the default
    // handler would throw.
    return platform::WriteFile(
        file, header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n' + version.bytes);
}

}  // namespace

fs::path SlotFolder::File(const std::string& name, const char* extension) const {
    return mFolder / (FileName(name) + extension);
}

std::optional<OpenSlot> SlotFolder::Open(const std::string& name) const {
    const fs::path file = File(name, kSlot);
    if (!ReadVersion(file)) {
        // One that merely cannot be read just now stays where it is.
        if (platform::ReadFile(file)) platform::MoveFile(file, File(name, kDamaged));
        return std::nullopt;
    }
    // Read again after settling, because a winning rival changes the revision that the caller must
    // commit against.
    const auto version = SettleConflict(name) ? ReadVersion(file) : std::nullopt;
    return version ? std::optional(OpenSlot{name, version->revision}) : std::nullopt;
}

bool SlotFolder::SettleConflict(const std::string& name) const {
    if (IsAbsent(File(name, kRival))) return true;
    const auto current = ReadVersion(File(name, kSlot));
    auto rival = ReadVersion(File(name, kRival));
    if (!current) return false;
    // On equal times the current version stays. A rival that cannot be parsed loses as well and is
    // removed below.
    if (rival && rival->metadata.playedSeconds > current->metadata.playedSeconds) {
        // The winner gets a revision of its own, so slots opened on the replaced version are still
        // seen as outdated. With the current version at 5 and 100 seconds, a rival of 120 seconds
        // is written as 6.
        rival->revision = current->revision + 1;
        // The rival is removed only after this write succeeds, so a failure here does not lose it.
        if (!WriteVersion(File(name, kSlot), *rival)) return false;
    }
    // Left behind, the loser would be judged again against some later save.
    std::error_code ignored;
    return fs::remove(File(name, kRival), ignored);
}

bool SlotFolder::Commit(const OpenSlot& slot, const SlotMetadata& metadata, const std::string& bytes) const {
    const auto current = ReadVersion(File(slot.name, kSlot));
    if (!current) return false;
    const bool conflict = current->revision != slot.revision;
    // There is room for one rival per slot, so an earlier one is judged before the new one takes
    // its file.
    if (conflict && !SettleConflict(slot.name)) return false;
    // A slot opened at 3 is written as 4 if the file is still at 3, and as a rival if the file has
    // moved on. The caller's OpenSlot keeps its 3, so a second commit through it conflicts with
    // the first; open the slot again before the next save.
    return WriteVersion(File(slot.name, conflict ? kRival : kSlot), {slot.revision + 1, metadata, bytes});
}

std::optional<std::string> SlotFolder::Read(const OpenSlot& slot) const {
    const auto version = ReadVersion(File(slot.name, kSlot));
    return version ? std::optional(version->bytes) : std::nullopt;
}

std::optional<SlotMetadata> SlotFolder::Metadata(const OpenSlot& slot) const {
    const auto version = ReadVersion(File(slot.name, kSlot));
    return version ? std::optional(version->metadata) : std::nullopt;
}
