/*
 * Runs the built game as a separate process, with and without a display, and judges it by its exit
 * code, its output and the save file on disk. The last test checks the pacer alone, with made-up
 * times instead of a real clock.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "app/StepPacer.h"
#include "platform/storage/SaveFile.h"
#include "playtest/Driver.h"
#include "support/XServer.h"

namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

// The quotes keep a path with spaces in one piece on the command line.
const std::string kGame = "'" + (platform::BundledAssets().parent_path() / "bin/quendle").string() + "'";

TEST(Program, IsPlayedWithTheMouseTurnsASecondCopyAwayAndEndsOnASignal) {
    const XServer desktop;
    // Stores the consent in the folder the game will use. The Driver is a temporary, so it is gone
    // before the game process starts.
    playtest::Driver({.device = {.storageFolder = desktop.storageFolder(), .realStore = true}})
        .SetFlag("AccessTerms", "bConfirm");
    const auto prologueBegan = [&] {
        return platform::SaveFile::Read(desktop.storageFolder() / "save.db").value().contains("CutScene");
    };

    ChildProcess game(kGame);
    // The click is sent again on each try, since the window may not be there yet; the CutScene
    // record in the save proves that one got through.
    ASSERT_TRUE(Eventually([&] { return desktop.Xdotool("mousemove --window %1 250 500 click 1") && prologueBegan(); }))
        << game.Output();

    ChildProcess second(kGame);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), MatchesRegex("Quendle: [^\n]*already running[^\n]*\n"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    // The save must still be readable after the signal.
    EXPECT_TRUE(prologueBegan());
}

TEST(Program, SaysInOneLineThatThereIsNoDisplay) {
    const platform::TemporaryFolder data;
    for (const std::string display : {"", ":6543"}) {
        ChildProcess game("env -i XDG_DATA_HOME=" + data.path().string() + " DISPLAY=" + display + " " + kGame);
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Output(), MatchesRegex("Quendle: [^\n]*display[^\n]*\n"));
    }
}

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
    for (const int hertz : {30, 60, 144}) {
        const StepPacer::Time start;
        StepPacer pacer(start);
        // Takes whatever is due at the start itself, so that it is not counted below.
        pacer.TakeDueSteps(start);
        int steps = 0;
        for (int frame = 1; frame <= hertz; ++frame)
            steps += pacer.TakeDueSteps(start + frame * 1'000'000'000ns / hertz);
        // One second of frames gives 60 steps at each rate: two per frame on average at 30 hertz,
        // while at 144 some frames get none.
        EXPECT_EQ(steps, 60);

        // An hour's stall would owe about 216,000 steps. The pacer hands out its maximum and drops
        // the rest, as the 0 for the same moment shows.
        EXPECT_EQ(pacer.TakeDueSteps(start + 1h), StepPacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.TakeDueSteps(start + 1h), 0);
    }
}

}  // namespace
