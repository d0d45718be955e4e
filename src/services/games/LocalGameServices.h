#pragma once

#include "engine/scene/World.h"
#include "services/games/BestRecords.h"
#include "services/games/SlotFolder.h"

/// One account on this machine, with its slots and records in a folder apart from the save.
/// It answers at once, so that a save made on the way out is written before the game ends.
class LocalGameServices : public GameServices {
public:
    /// Below the storage folder.
    static constexpr const char* kFolder = "account";

    explicit LocalGameServices(engine::World& world);

    void Initialize(const GameServicesConfiguration& configuration) override { mConfiguration = configuration; }
    void Activate() override { mActive = true; }

    void Authenticate(Reply reply) override;
    bool IsAuthenticated() const override { return mSignedIn; }
    PlayerProfile Player() const override;
    void SignOut() override { mSignedIn = false; }

    void ReportProgress(const std::string& achievement, double progress, Reply reply) override;
    void ShowAchievements() override;
    void ReportScore(std::int64_t score, const std::string& board, Reply reply) override;
    void ShowLeaderboard(const std::string& board) override;

    void Open(const std::string& name, std::function<void(std::optional<OpenSlot>)> reply) override;
    void Commit(const OpenSlot& slot, const SlotMetadata& metadata, const std::string& bytes, Reply reply) override;
    void Read(const OpenSlot& slot, std::function<void(std::optional<std::string>)> reply) override;

private:
    bool CanUseSlots() const { return mSignedIn && mConfiguration.savedGames; }

    engine::World& mWorld;
    SlotFolder mSlots;
    BestRecords mAchievements;
    BestRecords mScores;
    GameServicesConfiguration mConfiguration;
    bool mActive = false;
    bool mSignedIn = false;
};
