/*
 * Plays one career as a loop of chores and runs until the rank is reached, and prints the report
 * whether it gets there or a Failure stops it. Career holds what lasts from run to run: the start
 * of the day, the defeats in a row and the progress already reported. When a screen cannot be
 * worked, Lost breaks off the pass, and the loop goes home and begins again with the chores.
 */
#include "playtest/autoplay/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "playtest/autoplay/Chores.h"
#include "playtest/autoplay/Plans.h"
#include "playtest/autoplay/Report.h"

namespace playtest {
namespace {

constexpr double kSecondsPerDay = 24 * 3600;
constexpr double kPlayedPerDay = 45 * 60;
/// A rank-up may close a screen under the player's finger, but not time after time.
constexpr int kMostRestartsInARow = 3;
constexpr int kMostDefeatsInARow = 50;
constexpr int kRanksPerMilestone = 10;

const UserData& Profile() { return User::instance().mUserData; }

/// One player's days: runs and chores in turn.
class Career {
public:
    Career(Driver& driver, int furthest, Fighting fighting, int hardest)
        : mHands(driver), mFurthest(furthest), mFighting(fighting), mHardest(hardest) {}

    void PlayTo(int rank) {
        GoHome(mHands);
        // Checked before the first run, so that a mistyped rank fails at once and not after days
        // of play.
        if (!Tables().mPlayerTable.TryGetData(rank)) throw Failure(fmt::format("there is no rank {}", rank));
        // Progress is reported from here on: what the player had at the start gets no milestone.
        mRank = Profile().Rank;
        mRegion = NewestRegion();
        // The chores come after the last run too, so that the player is left with a team that can go out.
        for (int restarts = 0;;) {
            try {
                KeepHouse();
                // Hatching earns exp too.
                if (Profile().Rank >= rank) break;
                Explore();
                restarts = 0;
            } catch (const Lost&) {
                // Only a pass that went through whole resets the count: three losses in a row are
                // forgiven, the fourth is passed on.
                if (++restarts > kMostRestartsInARow) throw;
                Mark("first lost its way");
                GoHome(mHands);
            }
        }
        Mark(fmt::format("rank {}", Profile().Rank));
    }

    const Report& report() const { return mReport; }

private:
    void KeepHouse() {
        // DoChores does not tell what it did, so the counter is compared before and after.
        const int evolutions = User::instance().mAchieveData.monsterEvolutionCountData;
        DoChores(mHands);
        if (User::instance().mAchieveData.monsterEvolutionCountData > evolutions) Mark("first evolution");
        MarkProgress();
    }

    void Explore() {
        const Destination destination = PlanRun(mRuns % 2 == 1, mDefeats, mFurthest, mHardest);
        // By this test a run at difficulty 2 needs 3 hearts, and one at difficulty 0 needs 1.
        const bool outOfHearts = Profile().Heart <= destination.difficulty;
        if (outOfHearts) Mark("first out of hearts");
        if (outOfHearts || mHands.seconds() - mDayStart >= kPlayedPerDay) Sleep();

        // Worked out before the run, which may open a region. With region 5 open and a limit of 3,
        // a run in region 3 is not outgrown.
        const bool outgrown = destination.region < std::min(NewestRegion(), mFurthest);
        SetOut(mHands, destination);
        const RunResult result = PlayRun(mHands, mFighting);
        ForgetSounds();
        mReport.AddRun(destination, outgrown, result);
        if (mRuns == 0) Mark(result.won ? "first run won" : "first run lost");
        if (mRegionsRun.insert(destination.region).second) {
            Mark(fmt::format("first {} run {}", RegionName(destination.region), result.won ? "won" : "lost"));
        }
        ++mRuns;
        // Any win starts the count again; the 51st defeat in a row ends the career.
        mDefeats = result.won ? 0 : mDefeats + 1;
        if (mDefeats > kMostDefeatsInARow) throw Failure("the team cannot win any run");
        GoHome(mHands);
        MarkProgress();
    }

    /// The virtual device keeps a list of every sound played, which nobody reads here; over weeks of play it would
    /// grow to most of the memory.
    void ForgetSounds() {
        auto& audio = mHands.driver().device().audio;
        audio.playedMusic.clear();
        audio.playedEffects.clear();
        audio.playedOneShots.clear();
    }

    void Sleep() {
        // Stays away for what is left of the day: after 45 minutes of play, 23 hours and a
        // quarter.
        mHands.Quit(kSecondsPerDay - (mHands.seconds() - mDayStart));
        mDayStart = mHands.seconds();
        ++mDay;
        GoHome(mHands);
    }

    void MarkProgress() {
        // Goes one rank at a time, so that a jump misses no milestone: from 9 to 21 it marks 10
        // and 20.
        while (mRank < Profile().Rank) {
            if (++mRank % kRanksPerMilestone == 0) Mark(fmt::format("rank {}", mRank));
        }
        while (mRegion < NewestRegion()) Mark(fmt::format("{} opens", RegionName(++mRegion)));
    }

    void Mark(const std::string& milestone) {
        mReport.Mark(milestone, {mHands.seconds(), mDay, TeamPower(), Profile().Gold, Profile().Vorna});
    }

    Hands mHands;
    const int mFurthest;
    const Fighting mFighting;
    const int mHardest;
    Report mReport;
    double mDayStart = 0;
    int mDay = 1;
    int mRuns = 0;
    int mDefeats = 0;
    std::set<int> mRegionsRun;
    // As far as they have been reported.
    int mRank = 0;
    int mRegion = 0;
};

}  // namespace

void RunAutoplay(Driver& driver, int rank, std::ostream& output, int furthest, Fighting fighting, int hardest) {
    if (!driver.running()) driver.Start();
    Career career(driver, furthest, fighting, hardest);
    try {
        career.PlayTo(rank);
    } catch (const Failure&) {
        // The career is built outside the try, so its report is still there to print when play
        // breaks off.
        career.report().Print(output);
        throw;
    }
    career.report().Print(output);
}

}  // namespace playtest
