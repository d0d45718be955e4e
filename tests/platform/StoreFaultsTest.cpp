/*
 * Runs the store on a disk that fails at a chosen step, and on files that were cut short or had a
 * bit flipped. The fixture first lays out three states: a new folder, one copied after the store
 * closed and one copied while it was open. A case restores one into the folder in play, does its
 * harm, then reopens the store to see which turn it holds whole. A turn is a number with padding
 * to match, so a half-saved one shows. One store must close before the next opens on the same
 * folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "FailingDisk.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "platform/storage/FolderMedium.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Fails = FailingDisk::Fails;

/// Longer than a page of the file, so that a turn cannot be saved in one write.
std::string Padding(int turn) { return turn == 0 ? "" : std::string(5000 + turn, char('a' + turn)); }

// Both values are set before a single commit, so true promises the pair; a store that kept just
// one of them is caught by WholeTurn.
bool Play(Store& store, int turn) {
    store.SetInt("Turn", turn);
    store.SetString("Padding", Padding(turn));
    return store.Commit();
}

/// The turn that the store holds the whole of, or -1.
int WholeTurn(const Store& store) {
    // A folder with nothing saved counts as turn 0. Otherwise the padding must fit the number in
    // length and letter: turn 3 goes with 5003 times 'd'.
    const int turn = store.GetInt("Turn");
    return store.GetString("Padding") == Padding(turn) ? turn : -1;
}

/// Lays out, as folders, what earlier games may have left; each case plays in a copy of one.
class StoreFaults : public testing::Test {
protected:
    static constexpr int kSnapshotTurn = 2;
    static constexpr int kLastTurn = 4;

    // The first pass plays turns 1 and 2; the second takes its snapshot at turn 2 and plays 3 and
    // 4. Both kept states thus end with turn 4 in the save and turn 2 in the snapshot.
    void SetUp() override {
        fs::create_directory(home.path() / "new");
        for (const int turn : {kSnapshotTurn, kLastTurn}) {
            {
                Store store = Open();
                ASSERT_TRUE(store.TakeSnapshot() && Play(store, turn - 1) && Play(store, turn));
                // Copied with the store still open, the folder looks as a kill would leave it. The
                // copy after the block has been through an orderly close.
                Keep("killed");
            }
            Keep("closed");
            Restore("killed");
        }
    }

    Store Open() const { return Store(std::make_shared<FolderMedium>(folder)); }
    void Keep(const char* state) const { Copy(folder, home.path() / state); }
    void Restore(const char* state) const { Copy(home.path() / state, folder); }

    static void Copy(const fs::path& from, const fs::path& to) {
        // Emptied first, or a damaged-1 folder from the last case would still be there when the
        // next one looks for its own.
        fs::remove_all(to);
        fs::copy(from, to);
    }

    /// Runs `trial` with the first step failing, then the second, until it gets through untroubled (and returns false).
    void AtEachStep(const std::function<bool(int step, Fails how)>& trial) {
        for (const Fails how : {Fails::Once, Fails::ForGood}) {
            int step = 0;
            for (bool troubled = true; troubled && !HasFailure(); ++step) {
                SCOPED_TRACE(testing::Message() << "step " << step << (how == Fails::Once ? " once" : " for good"));
                // A trial returns whether the fault was met. The first step number past the last
                // disk access is not met, which ends the loop.
                troubled = trial(step, how);
                RecordProperty("cases", ++cases);
            }
            // The step now equals the number of trials run, so more than 10 means that at least
            // ten of them met the fault.
            EXPECT_TRUE(step > 10 || HasFailure()) << "the disk is not being watched";
        }
    }

    /// Cuts the file short at every so many bytes, and flips a bit there.
    void DamageEvery(std::size_t stride, const char* state, const char* file) {
        const std::string whole = ReadFile(home.path() / state / file).value();
        for (std::size_t at = 0; at < whole.size(); at += stride) {
            std::string flipped = whole;
            // The bit moves along with the position: at a stride of 1009, byte 1009 has bit 1
            // flipped and byte 2018 has bit 2.
            flipped[at] ^= 1 << at % 8;
            for (const std::string& damaged : {flipped, whole.substr(0, at)}) {
                SCOPED_TRACE(testing::Message() << state << "/" << file << " at " << at << " of " << damaged.size());
                const FailingDisk quickDisk(INT_MAX, Fails::Once);
                Restore(state);
                WriteFile(folder / file, damaged);
                {
                    Store store = Open();
                    // A log that breaks off looks like one that a kill interrupted, so its whole turns are played.
                    const bool mayGoBack = store.WasDamaged() || std::string_view(file).ends_with("-wal");
                    ASSERT_GE(WholeTurn(store), mayGoBack ? kSnapshotTurn : kLastTurn);
                    // Surviving is not enough: the store must take a further turn, and another
                    // store must read it back once this one has closed.
                    ASSERT_TRUE(Play(store, kLastTurn + 1));
                }
                ASSERT_EQ(WholeTurn(Open()), kLastTurn + 1);
                RecordProperty("cases", ++cases);
            }
        }
    }

    void DamageEachFile(std::size_t stride) {
        for (const char* file : {"save.db", "last-good.db"}) DamageEvery(stride, "closed", file);
        for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) DamageEvery(stride, "killed", file);
    }

    TemporaryFolder home;
    const fs::path folder = home.path() / "save";
    int cases = 0;
};

TEST_F(StoreFaults, WhicheverStepFailsNoSaveThatWasConfirmedIsLost) {
    for (const auto& [state, firstTurn] : {std::pair{"new", 0}, {"closed", kLastTurn}, {"killed", kLastTurn}}) {
        SCOPED_TRACE(state);
        AtEachStep([&](int step, Fails how) {
            Restore(state);
            int confirmed = firstTurn;
            std::optional<FailingDisk> disk(std::in_place, step, how);
            try {
                // Closes at the end of the try block, while the disk can still fail, so the steps
                // of closing are tried as well.
                Store store = Open();
                EXPECT_EQ(WholeTurn(store), firstTurn);
                store.TakeSnapshot();
                for (int turn = firstTurn + 1; turn <= firstTurn + 3; ++turn) {
                    // The second Commit retries a failed one. A fault that strikes once cannot
                    // stop both, hence the demand below that all three turns are confirmed.
                    if (Play(store, turn) || store.Commit()) confirmed = turn;
                }
                EXPECT_TRUE(how == Fails::ForGood || confirmed == firstTurn + 3) << store.LastError();
            } catch (const StoreError&) {
                // The game would not start, which loses nothing.
            }
            // Asked before emplace destroys the disk that knows the answer. The new disk has its
            // fault out of reach, so the checks below run untroubled.
            const bool troubled = disk->HasFailed();
            disk.emplace(INT_MAX, how);

            Store store = Open();
            EXPECT_FALSE(store.WasDamaged());
            // At least, not exactly: a commit that reported failure may still have reached the
            // disk.
            EXPECT_GE(WholeTurn(store), confirmed);
            EXPECT_TRUE(store.SetAsideAndRestoreSnapshot() || firstTurn == 0);
            // The snapshot taken above may have failed, which leaves the older one of turn 2; a
            // new folder has only turn 0 to go back to.
            EXPECT_GE(WholeTurn(store), std::min(firstTurn, kSnapshotTurn));
            return troubled;
        });
    }
}

TEST_F(StoreFaults, WhicheverStepOfARescueFailsTheDamagedSaveIsKeptAndTheSnapshotComesBack) {
    AtEachStep([&](int step, Fails how) {
        Restore("closed");
        WriteFile(folder / "save.db", "not a save");
        std::optional<FailingDisk> disk(std::in_place, step, how);
        try {
            Open().Commit();
        } catch (const StoreError&) {
            // As above.
        }
        const bool troubled = disk->HasFailed();
        disk.emplace(INT_MAX, how);

        EXPECT_EQ(WholeTurn(Open()), kSnapshotTurn);
        EXPECT_EQ(ReadFile(folder / "damaged-1/save.db"), "not a save");
        return troubled;
    });
}

TEST_F(StoreFaults, WhicheverStepFailsASaveThatWasOutOfReachAtTheStartIsKept) {
    AtEachStep([&](int step, Fails how) {
        fs::remove_all(folder);
        // A link to nowhere makes the folder unreachable while the store opens. Restore then
        // removes the link itself and puts a real folder with a save in its place.
        fs::create_symlink("unmounted", folder);
        Store store = Open();
        Restore("closed");
        const bool troubled = [&] {
            const FailingDisk disk(step, how);
            Play(store, 1);
            return disk.HasFailed();
        }();

        // The faulty disk ended with the lambda, so this commit has to succeed, and without
        // overwriting the save that the store did not see when it opened.
        EXPECT_TRUE(store.Commit());
        EXPECT_TRUE(ReadFile(folder / "damaged-1/save.db") == ReadFile(home.path() / "closed/save.db"));
        return troubled;
    });
}

TEST_F(StoreFaults, ACutOrAFlippedBitLosesNothingFromBeforeTheLastGoodStart) { DamageEachFile(1009); }

// Takes minutes: run it with --gtest_also_run_disabled_tests.
TEST_F(StoreFaults, DISABLED_NorDoesOneAtEverySeventhByte) { DamageEachFile(7); }

}  // namespace
}  // namespace platform
