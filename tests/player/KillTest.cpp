#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayerTest.h"

namespace {

/// A started game whose save is a real file.
struct Game {
    explicit Game(const std::filesystem::path& home)
        : device({.assetOverrides = {home / "assets"}, .storageFolder = home / "save", .realStore = true}) {
        User::instance().Init();
    }

    platform::VirtualDevice device;
    engine::World world{device.device()};
};

int MonstersAtTurn(int turn) { return 1 + turn * 37 % 300; }

/// Changes several records, saving in between, so that only a whole frame's worth fits together.
void PlayTurn(User& user) {
    user.AddGold(1, false);
    const int turn = user.mUserData.Gold;
    user.mMonsterInvenList.resize(MonstersAtTurn(turn), Monster_InvenData::Create(2101, 1, 1));
    user.AddVorna(1, false);
    user.mTeamList[0].equipList[0] = MonstersAtTurn(turn) - 1;
    user.mRoulletteData.roulletteSpinCount = turn;
    user.Save(false);
}

/// Writes one byte to `progress` for each frame that has ended.
[[noreturn]] void PlayForever(const std::filesystem::path& home, int progress) try {
    Game game(home);
    do {
        PlayTurn(User::instance());
        game.world.Step();
    } while (write(progress, ".", 1) == 1);
    _exit(1);
} catch (...) {
    _exit(1);
}

/// The number of frames that the game finished before it was killed, so long after its first.
int PlayUntilKilled(const std::filesystem::path& home, int microseconds) {
    int progress[2];
    EXPECT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(progress[0]);
        PlayForever(home, progress[1]);
    }
    close(progress[1]);

    char byte = 0;
    auto frames = read(progress[0], &byte, 1);
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(progress[0], &byte, 1) == 1) ++frames;
    close(progress[0]);
    return static_cast<int>(frames);
}

TEST(KilledGame, ComesBackWithTheWholeOfTheOldSaveOrTheNew) {
    const platform::TemporaryFolder home;
    FixtureTables::SmallGame().WriteTo(home.path() / "assets");
    // Other moments in each round of --gtest_repeat with --gtest_shuffle.
    engine::Random random(testing::UnitTest::GetInstance()->random_seed());

    int turn = 0;
    for (int round = 0; round < 25; ++round) {
        const int finished = turn + PlayUntilKilled(home.path(), random.Range(0, 20000));
        Game game(home.path());
        const User& user = User::instance();
        turn = user.mUserData.Gold;

        ASSERT_FALSE(game.device.store.WasDamaged());
        ASSERT_THAT(turn, testing::AnyOf(finished, finished + 1));
        ASSERT_THAT((std::array<int, 3>{user.mUserData.Vorna, user.mAchieveData.goldAchieveData,
                                        user.mRoulletteData.roulletteSpinCount}),
                    testing::Each(turn));
        ASSERT_EQ(std::ssize(user.mMonsterInvenList), MonstersAtTurn(turn));
        ASSERT_EQ(user.mTeamList[0].equipList[0], MonstersAtTurn(turn) - 1);
    }
}

}  // namespace
