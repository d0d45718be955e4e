/*
 * Checks what the store promises in ordinary play and in trouble: exact values, one user at a
 * time, full disks, missing permissions, damage and sudden kills. Most cases prepare a folder with
 * PlayOnce, change it from outside, and open a new store to compare gold: 2 means the save was
 * read, 1 the snapshot. Work that needs another user or a violent end runs in a forked child,
 * which reports through its exit status. Since a folder admits one store at a time, inner blocks
 * close one before the next opens.
 */
#include "platform/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "platform/Files.h"
#include "platform/storage/FolderMedium.h"
#include "platform/virtual/MemoryMedium.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which would end the process by default; ignored,
    // it lets the write fail with an error instead. Only the soft limit drops to 0, because an
    // unprivileged process could not raise the hard one again.
    FullDisk() : mOldHandler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mOldLimit);
        const rlimit none{0, mOldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler. The other way round, a write in between could
        // still kill the process.
        setrlimit(RLIMIT_FSIZE, &mOldLimit);
        signal(SIGXFSZ, mOldHandler);
    }

private:
    sighandler_t mOldHandler;
    rlimit mOldLimit{};
};

// The child leaves through _exit on every path, so it never returns into the test runner or
// flushes output it inherited. Its exit code is 0 for true, 1 for false and 2 for an exception.
// The parent gets the process id and has to wait for it.
pid_t Spawn(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        _exit(work() ? 0 : 1);
    } catch (...) {
        _exit(2);
    }
}

/// Root may read and write anything, so permissions are tried as somebody else.
bool SucceedsUnprivileged(const std::function<bool()>& work) {
    constexpr uid_t kNobody = 65534;
    int status = -1;
    // The user is changed in the child because setuid cannot be undone there. A status of 0 needs
    // a normal exit with true, so a crash, an exception or a failed wait counts as failure.
    waitpid(Spawn([&] { return (geteuid() != 0 || setuid(kNobody) == 0) && work(); }), &status, 0);
    return status == 0;
}

class StoreTest : public testing::Test {
protected:
    Store Open() const { return Store(std::make_shared<FolderMedium>(folder)); }

    /// Leaves a snapshot with 1 gold and a save with 2.
    void PlayOnce() const {
        Store store = Open();
        store.SetString("Name", std::string(200, 'q'));
        store.SetInt("Gold", 1);
        ASSERT_TRUE(store.Commit() && store.TakeSnapshot());
        store.SetInt("Gold", 2);
        ASSERT_TRUE(store.Commit());
    }

    TemporaryFolder home;
    // The name holds characters that mean something in a URI, where an unescaped path would be cut
    // short or misread.
    const fs::path folder = home.path() / "odd name?#%";
    const fs::path save = folder / "save.db";
};

TEST_F(StoreTest, CommittedValuesComeBackExactlyAndOthersDoNot) {
    std::u16string everyUnit;
    // Counting down puts the low surrogates before the high ones, so no two neighbours form a
    // valid pair. Text that passed through strict Unicode conversion would not come back the same.
    for (int unit = 0xFFFF; unit >= 0; --unit) everyUnit += char16_t(unit);
    const std::string bytes("a\0\xFF'", 4);
    {
        Store store = Open();
        store.SetInt("Gone", 1);
        ASSERT_TRUE(store.Commit());
        store.Delete("Gone");
        store.SetString16("", everyUnit);
        store.SetString("Bytes", bytes);
        store.SetString("Empty", "");
        store.SetString("Digits", "12");
        store.SetInt("Int", INT_MIN);
        ASSERT_TRUE(store.Commit());
        // Set after the last commit, so closing the store must not save it.
        store.SetInt("Late", 1);
    }
    const Store store = Open();
    EXPECT_FALSE(store.WasDamaged());
    EXPECT_TRUE(store.GetString16("") == everyUnit);
    EXPECT_EQ(store.GetString("Bytes"), bytes);
    EXPECT_EQ(store.GetString("Empty", "absent"), "");
    EXPECT_EQ(store.GetString("Digits"), "12");
    // A number kept as text is not parsed: asking for an int gives the fallback.
    EXPECT_EQ(store.GetInt("Digits", -1), -1);
    EXPECT_EQ(store.GetInt("Int"), INT_MIN);
    EXPECT_FALSE(store.Has("Gone"));
    EXPECT_FALSE(store.Has("Late"));
}

TEST_F(StoreTest, SettingWhatIsAlreadyThereWritesNothing) {
    const auto medium = std::make_shared<MemoryMedium>();
    Store store(medium);
    for (int i = 0; i < 3; ++i) {
        store.SetInt("Zero", 0);
        store.Delete("Absent");
        store.Commit();
    }
    // The first round writes, since a stored 0 differs from no value at all. The other two find
    // nothing changed, and deleting an absent key is no change either.
    EXPECT_EQ(medium->writes, 1);
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayUntilTheFirstEnds) {
    {
        const Store first = Open();
        EXPECT_THROW(Open(), StoreBusy);
    }
    EXPECT_NO_THROW(Open());
}

TEST_F(StoreTest, AFullDiskLeavesTheLastSaveWholeAndSavingResumes) {
    PlayOnce();
    for (const bool diskClears : {false, true}) {
        {
            Store store = Open();
            store.SetInt("Gold", 3);
            // The temporary FullDisk lives until the whole expression ends, so the disk is full
            // during Commit and has room again on the next line. The inner parentheses keep the
            // macro from seeing two arguments.
            EXPECT_FALSE((FullDisk(), store.Commit()));
            EXPECT_NE(store.LastError(), "");
            // Nothing is set again here: the failed commit must have kept the change pending for
            // this one to save 3.
            EXPECT_TRUE(!diskClears || store.Commit());
        }
        EXPECT_EQ(Open().GetInt("Gold"), diskClears ? 3 : 2);
    }
}

TEST_F(StoreTest, AReadOnlySaveLoadsAndAnUnreadableOneIsNotTakenForANewGame) {
    PlayOnce();
    // The unprivileged child has to pass through this folder to reach the save.
    fs::permissions(home.path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    fs::permissions(save, fs::perms(0444));
    EXPECT_TRUE(SucceedsUnprivileged([&] {
        Store store = Open();
        store.SetInt("Gems", 1);
        return store.GetInt("Gold") == 2 && !store.Commit();
    }));

    fs::permissions(save, fs::perms::none);
    EXPECT_TRUE(SucceedsUnprivileged([&] {
        try {
            Open();
        } catch (const StoreError&) {
            return true;
        }
        return false;
    }));
    fs::permissions(folder, fs::perms(0755));
}

TEST_F(StoreTest, ASaveRemovedUnderTheGameIsWrittenAgainWhole) {
    PlayOnce();
    {
        Store store = Open();
        store.SetInt("Gems", 1);
        ASSERT_TRUE(store.Commit());
        // Only Gems changes after this, yet Gold must be in the new file too, so the commit has to
        // write everything and not just the change.
        fs::remove(save);
        store.SetInt("Gems", 2);
        ASSERT_TRUE(store.Commit());
    }
    const Store store = Open();
    EXPECT_EQ(store.GetInt("Gold"), 2);
    EXPECT_EQ(store.GetInt("Gems"), 2);
}

TEST_F(StoreTest, DamageIsHarmlessOrElseKeptAsideWhileTheSnapshotIsPlayed) {
    PlayOnce();
    const std::string whole = *ReadFile(save);
    std::vector<std::string> damages = {"", "not a save", whole.substr(0, whole.size() / 2)};
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const bool inHeader = at < 24;
        // Each of the first 24 bytes is tried, and after them every fifth position whose byte is
        // not zero. emplace_back returns the new copy, in which one bit is flipped.
        if (inHeader || (whole[at] != 0 && at % 5 == 0)) damages.emplace_back(whole)[at] ^= 0x04;
    }

    int noticed = 0;
    for (const std::string& damaged : damages) {
        fs::remove_all(folder / "damaged-1");
        WriteFile(save, damaged);
        Store store = Open();
        ASSERT_EQ(store.GetString("Name"), std::string(200, 'q'));
        // Damage may go unnoticed only if the values are still right. The snapshot keeps 1 gold
        // through all rounds, because none of them takes a new one.
        ASSERT_EQ(store.GetInt("Gold"), store.WasDamaged() ? 1 : 2);
        ASSERT_TRUE(!store.WasDamaged() || ReadFile(folder / "damaged-1/save.db") == damaged);
        noticed += store.WasDamaged();
        store.SetInt("Gold", 5);
        ASSERT_TRUE(store.Commit());
        store.Reload();
        ASSERT_FALSE(store.WasDamaged());
    }
    EXPECT_GT(noticed, 40);
}

TEST_F(StoreTest, EachSaveSetAsideKeepsItsOwnFolder) {
    PlayOnce();
    Store store = Open();
    // Moves the save with 2 gold to damaged-1 and brings back 1 gold, which the next call moves to
    // damaged-2.
    EXPECT_TRUE(store.SetAsideAndRestoreSnapshot());
    store.SetAside();
    EXPECT_FALSE(store.Has("Gold"));
    EXPECT_EQ(Store(std::make_shared<FolderMedium>(folder / "damaged-1")).GetInt("Gold"), 2);
    EXPECT_EQ(Store(std::make_shared<FolderMedium>(folder / "damaged-2")).GetInt("Gold"), 1);
}

TEST_F(StoreTest, ADamagedSaveIsNotOverwrittenWhileItCannotBeSetAside) {
    WriteFile(save, "not a save");
    // The disk is full only while the store opens, so the bad save cannot be moved away then and
    // must stay as it is until the commit below.
    Store store = (FullDisk(), Open());
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_EQ(ReadFile(save), "not a save");

    store.SetInt("Gold", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(ReadFile(folder / "damaged-1/save.db"), "not a save");
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesOneWholeSave) {
    const auto padding = [](int turn) { return std::string(20000, char('a' + turn % 26)); };
    int turn = 0;
    for (int round = 0; round < 25 || turn == 0; ++round) {
        // The child counts in its own copy of turn; the parent's still holds what it last read
        // from the disk.
        const pid_t child = Spawn([&] {
            Store store = Open();
            do {
                store.SetInt("Turn", ++turn);
                store.SetString("Padding", padding(turn));
            } while (store.Commit());
            return false;
        });
        // The wait grows by 0.7 ms a round, so the kill strikes at different points of opening and
        // saving.
        usleep(round * 700);
        kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before the folder is opened again.
        waitpid(child, nullptr, 0);

        const Store store = Open();
        ASSERT_FALSE(store.WasDamaged());
        ASSERT_GE(store.GetInt("Turn"), turn);
        turn = store.GetInt("Turn");
        // The fallback covers a kill before the first save, when turn is 0. Otherwise both values
        // must come from one commit: turn 3 goes with 'd'.
        ASSERT_TRUE(store.GetString("Padding", padding(0)) == padding(turn));
        ASSERT_LT(round, 200) << "nothing was ever saved";
    }
}

}  // namespace
}  // namespace platform
