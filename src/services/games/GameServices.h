#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// What is written with a saved game's bytes.
struct SlotMetadata {
    /// Of two versions in conflict, the one with more is kept.
    double playedSeconds = 0;
    std::string description;
};

/// A saved-game slot that has been opened.
struct OpenSlot {
    std::string name;
    /// The version that was found; a commit on top of any other is a conflict.
    std::int64_t revision = 0;
};

struct GameServicesConfiguration {
    bool savedGames = false;
    bool debugLog = false;
};

struct PlayerProfile {
    std::string id;
    std::string name;
    std::string email;
    std::string picture;  ///< A sprite.
};

/// The platform's accounts, achievements, leaderboards and saved games. It answers on the main thread, at once or
/// later.
class GameServices {
public:
    using Reply = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    virtual void Initialize(const GameServicesConfiguration& configuration) = 0;
    virtual void Activate() = 0;

    virtual void Authenticate(Reply reply) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual PlayerProfile Player() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievement, double progress, Reply reply) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Reply reply) = 0;
    /// An empty id shows every board.
    virtual void ShowLeaderboard(const std::string& board) = 0;

    /// Settles any conflict for the longest played time. A slot that was never written opens, and is empty.
    virtual void Open(const std::string& name, std::function<void(std::optional<OpenSlot>)> reply) = 0;
    virtual void Commit(const OpenSlot& slot, const SlotMetadata& metadata, const std::string& bytes, Reply reply) = 0;
    virtual void Read(const OpenSlot& slot, std::function<void(std::optional<std::string>)> reply) = 0;
};
