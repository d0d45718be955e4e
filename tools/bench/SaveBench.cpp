/*
 * Compares a full save of the player with a bare SQLite update that writes the player's cloud
 * blob. Each iteration changes the player, times Save together with the store's Commit, then
 * builds the blob off the clock and times its commit. Only the game's side counts as the
 * benchmark's own time; the bare side shows in the counters.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"
#include "player/User.h"

namespace {

constexpr int kFullList = 300;

/// One value in a database that is as durable as the game's, and nothing else.
class BareDatabase {
public:
    explicit BareDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &mDatabase);
        sqlite3_exec(mDatabase,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (value BLOB); INSERT INTO t "
                     "VALUES (0)",
                     nullptr, nullptr, nullptr);
        // The table has to exist before this can be prepared. It holds a single row, so the update
        // needs no condition and the row is replaced each time.
        sqlite3_prepare_v2(mDatabase, "UPDATE t SET value = ?", -1, &mUpdate, nullptr);
    }
    ~BareDatabase() {
        // The statement goes first, because sqlite3_close refuses to close a database that still
        // has one.
        sqlite3_finalize(mUpdate);
        sqlite3_close(mDatabase);
    }

    bool Commit(const std::string& bytes) {
        // SQLITE_STATIC makes no copy, so the bytes must stay alive until the step is done.
        sqlite3_bind_blob64(mUpdate, 1, bytes.data(), bytes.size(), SQLITE_STATIC);
        sqlite3_step(mUpdate);
        // Reset returns the error of the step before it, so this one check covers both. With no
        // transaction open, the update commits by itself.
        return sqlite3_reset(mUpdate) == SQLITE_OK;
    }

private:
    sqlite3* mDatabase = nullptr;
    sqlite3_stmt* mUpdate = nullptr;
};

double SecondsFor(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FillCollection(User& user) {
    const GExcelTableManager& tables = Tables();
    user.mMonsterInvenList.clear();
    for (int i = 0; i < kFullList; ++i) {
        // Kinds repeat when the table has fewer rows than the list, and levels run from 1 to the
        // maximum and start over.
        user.AddMonster(tables.mMonsterTable.arrayData[i % tables.mMonsterTable.Count()].ItemID,
                        1 + i % MaxLevel::MonsterMaxLevel);
        user.mEggInvenList.push_back({.Id = tables.mQuimboTable.RequireAt(0).ItemID, .Hp = 500});
    }
}

/// The store skips what did not change, so every monster and egg has to.
void ChangeEverything(User& user) {
    user.mUserData.Gold += 1;
    user.mAchieveData.goldAchieveData += 1;
    // Flipping the lowest bit always changes the value yet never lets it drift: 500 becomes 501,
    // then 500 again.
    for (Monster_InvenData& monster : user.mMonsterInvenList) monster.Exp ^= 1;
    for (Egg_InvenData& egg : user.mEggInvenList) egg.Hp ^= 1;
}

/// Saves 300 monsters and 300 eggs, in turns with a bare commit of the same bytes so that both meet the same disk.
void FullSave(benchmark::State& state) {
    platform::VirtualDevice device({.realStore = true});
    engine::World world(device.device());
    User& user = User::instance();
    user.Init();
    FillCollection(user);
    BareDatabase bare(device.files.StorageFolder() / "bare.db");

    double saveSeconds = 0;
    double bareSeconds = 0;
    // Stays false after a single failure on either side.
    bool written = true;
    for (auto _ : state) {
        ChangeEverything(user);
        const double seconds = SecondsFor([&] {
            user.Save(false);
            written &= device.store.Commit();
        });
        state.SetIterationTime(seconds);
        saveSeconds += seconds;

        const std::string bytes = user.GetCloudBlob();
        bareSeconds += SecondsFor([&] { written &= bare.Commit(bytes); });
    }
    if (!written) state.SkipWithError("a commit failed");
    state.counters["bare_commit_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["times_bare"] = saveSeconds / bareSeconds;
}
BENCHMARK(FullSave)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
