/*
 * Answers account, record and saved-game requests from files in one folder, calling each reply
 * before the method returns. Activate has to come before Authenticate, whose result gates reports,
 * slots and the player profile. Reports go to two BestRecords files, so a lower number never
 * replaces a higher one. Slot calls pass through to SlotFolder, but only when saved games were
 * also turned on by Initialize. The two list pages read the records without asking for a sign-in.
 */
#include "services/games/LocalGameServices.h"

#include <fmt/core.h>

#include "platform/Device.h"
#include "player/ConstUtil.h"
#include "services/games/GameServiceIds.h"
#include "services/pages/ListPage.h"

namespace {

/// Fixed, because an id that was stored somewhere could be lost along with the save.
constexpr const char* kPlayerId = "local";

std::filesystem::path AccountFolder(const engine::World& world) {
    return world.device().files.StorageFolder() / LocalGameServices::kFolder;
}

}  // namespace

LocalGameServices::LocalGameServices(engine::World& world)
    : mWorld(world),
      mSlots(AccountFolder(world)),
      mAchievements(AccountFolder(world) / "achievements.txt"),
      mScores(AccountFolder(world) / "scores.txt") {}

void LocalGameServices::Authenticate(Reply reply) {
    // Worked out anew on each call, so a failed attempt also ends an earlier sign-in.
    mSignedIn = mActive && mWorld.device().system.HasAccount();
    reply(mSignedIn);
}

PlayerProfile LocalGameServices::Player() const {
    // While signed out, every field of the profile is empty.
    return mSignedIn ? PlayerProfile{kPlayerId, "Player", "", "icon_monsters"} : PlayerProfile{};
}

void LocalGameServices::ReportProgress(const std::string& achievement, double progress, Reply reply) {
    // Clamps to 0 through 100 and drops the fraction: 150 becomes 100, 99.9 becomes 99, and a
    // negative number or NaN becomes 0.
    const auto percent = static_cast<int>(progress > 0 ? std::min(progress, GameServiceIds::kComplete) : 0);
    // The sign-in is tested first, so nothing is written while signed out.
    reply(mSignedIn && mAchievements.Report(achievement, percent));
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board, Reply reply) {
    reply(mSignedIn && mScores.Report(board, score));
}

void LocalGameServices::ShowAchievements() {
    ListPage* page = ListPage::Open(mWorld, "UI_Services_Achievements");
    if (!page) return;
    auto progress = mAchievements.All();
    for (const char* id : GameServiceIds::kAll) {
        // Indexing the map adds a 0 for an achievement that was never reported, so it appears as
        // locked at 0%.
        const bool done = static_cast<double>(progress[id]) >= GameServiceIds::kComplete;
        page->AddRow(done ? "icon_trophy" : "icon_lock",
                     ConstUtil::GetLocaleText(fmt::format("UI_Services_Achievement_{}", id)),
                     fmt::format("{}%", progress[id]), done);
    }
}

void LocalGameServices::ShowLeaderboard(const std::string& board) {
    ListPage* page = ListPage::Open(mWorld, "UI_Services_Leaderboard");
    if (!page) return;
    for (const auto& [name, score] : mScores.All()) {
        if (board.empty() || board == name) page->AddRow("icon_crown", name, std::to_string(score), true);
    }
}

void LocalGameServices::Open(const std::string& name, std::function<void(std::optional<OpenSlot>)> reply) {
    // A slot that may not be used answers like one that failed to open: with nullopt.
    reply(CanUseSlots() ? mSlots.Open(name) : std::nullopt);
}

void LocalGameServices::Commit(const OpenSlot& slot, const SlotMetadata& metadata, const std::string& bytes,
                               Reply reply) {
    reply(CanUseSlots() && mSlots.Commit(slot, metadata, bytes));
}

void LocalGameServices::Read(const OpenSlot& slot, std::function<void(std::optional<std::string>)> reply) {
    reply(CanUseSlots() ? mSlots.Read(slot) : std::nullopt);
}
