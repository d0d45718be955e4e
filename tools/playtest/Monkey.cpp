/*
 * Plays a running game by random touches, keys, waits and restarts, and checks after each deed
 * that the save still holds together. Run pairs Act, which picks a deed by a roll, with Check,
 * which restarts a stopped game, inspects the player's data and lists anew what can be tapped. Act
 * taps from the list that the last Check left in mSpots. When that list is empty, or has stayed
 * the same for long, FindWayOn goes through the screen in a fixed order and fails if nothing
 * changes it.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <deque>

#include "player/User.h"
#include "playtest/Screen.h"

namespace playtest {
namespace {

/// Longer than anything that the player has to sit through.
constexpr int kLongestWaitSeconds = 45;
/// After so many steps on one screen the monkey tries everything on it in turn.
constexpr int kStepsBeforeSuspicion = 100;
constexpr std::size_t kRememberedSteps = 12;

void Require(bool sound, std::string_view what) {
    if (!sound) throw Failure(fmt::format("the save is broken: {}", what));
}

void CheckState(const User& user) {
    const UserData& profile = user.mUserData;
    Require(std::min({profile.Heart, profile.Gold, profile.Vorna, profile.Exp}) >= 0, "a negative currency");
    // The save refers to monsters by their index in the list, so an index is good only while it
    // lies inside it.
    const auto isMonster = [&user](int index) { return index >= 0 && index < std::ssize(user.mMonsterInvenList); };
    for (const Monster_InvenData& monster : user.mMonsterInvenList) {
        Require(monster.Hp >= 0 && monster.Hp <= monster.MaxHp && monster.Exp >= 0, "a monster's HP or exp");
    }
    for (const TeamData& team : user.mTeamList) {
        for (const int index : team.equipList) {
            // The count looks at one team alone: a monster may stand in two teams, but not twice
            // in the same one.
            Require(index == kEmptySlot || (isMonster(index) && std::ranges::count(team.equipList, index) == 1),
                    "a team slot");
        }
    }
    // Unlike a team slot, a walker may not be empty.
    for (const Walk_InvenData& walker : user.mWalkInvenList) Require(isMonster(walker.invenId), "a walker");
    for (const auto& stack : user.mMaterialInvenList) Require(stack.Count >= 0, "a negative material count");
    for (const auto& stack : user.mUseItemInvenList) Require(stack.Count >= 0, "a negative tool count");
}

class Monkey {
public:
    // Needs a running game, as world() throws without one. The seed comes from the world's own
    // seed and its frame count, so the same run up to this point leads to the same deeds.
    explicit Monkey(Driver& driver)
        : mDriver(driver), mRandom(engine::MixBits(driver.world().options().seed) + driver.world().frameCount()) {}

    void Run(int steps, std::ostream& output) {
        for (int step = 1; step <= steps; ++step) {
            try {
                Act();
                Check();
            } catch (const Failure& failure) {
                // Adds the step and the latest deeds, oldest first, to tell how the game got
                // there. Only a Failure is caught; other exceptions pass as they are.
                throw Failure(fmt::format("step {}: {}\n  after: {}", step, failure.what(), fmt::join(mRecent, ", ")));
            }
        }
        output << fmt::format("monkey: {} steps, {} restarts, {} ways on found by searching\n", steps, mRestarts,
                              mSearches);
    }

private:
    /// A thing that can be tapped.
    struct Spot {
        std::string path;
        engine::Vec2 point;

        // Leaves the point out, so a button that slides or scrolls does not make the screen a new
        // one.
        bool operator==(const Spot& other) const { return path == other.path; }
    };

    std::vector<Spot> Spots() {
        std::vector<Spot> spots;
        if (!mDriver.running()) return spots;
        for (const auto& [object, area] : Screen(mDriver.world()).Tappable()) {
            spots.push_back({object->path(), area.center()});
        }
        return spots;
    }

    engine::Vec2 AnyPoint() {
        // Layout space has its origin in the middle, so half the size to either side covers the
        // whole screen.
        const float x = mRandom.Range(-0.5f, 0.5f);
        return engine::kScreenSize * engine::Vec2{x, mRandom.Range(-0.5f, 0.5f)};
    }

    void Note(std::string deed) {
        mRecent.push_back(std::move(deed));
        if (mRecent.size() > kRememberedSteps) mRecent.pop_front();
    }

    void Tap(const Spot& spot) {
        Note("tap " + spot.path);
        mDriver.Tap(spot.point);
    }

    void Act() {
        // The upper bound is left out, as the index into mSpots below relies on. Of 1000 rolls,
        // 700 tap a known spot, 60 tap anywhere, 50 drag, 20 shake, 60 go back, 95 wait, 10 go
        // away and 5 end the game. With no spots known, the first 700 tap anywhere too.
        const int roll = mRandom.Range(0, 1000);
        if (roll < 700 && !mSpots.empty()) {
            Tap(mSpots[mRandom.Range(0, static_cast<int>(mSpots.size()))]);
        } else if (roll < 760) {
            Note("tap anywhere");
            mDriver.Tap(AnyPoint());
        } else if (roll < 810) {
            Note("drag");
            // Drawn in a statement of its own: C++ does not fix the order in which arguments are
            // evaluated, and the same seed must give the same drag.
            const engine::Vec2 from = AnyPoint();
            mDriver.Drag(from, AnyPoint(), 0.2);
        } else if (roll < 830) {
            Note("shake");
            mDriver.Shake();
        } else if (roll < 890) {
            Note("back");
            mDriver.Back();
        } else if (roll < 985) {
            Note("wait");
            mDriver.Wait(mRandom.Range(0.5f, 4.0f));
        } else if (roll < 995) {
            Note("away");
            // The exponent is what is drawn evenly, so short and long absences are equally common:
            // from 1 second to about 316,000, which is over three and a half days.
            mDriver.Away(std::pow(10, mRandom.Range(0.0f, 5.5f)));
        } else {
            Note(roll % 2 ? "stop" : "kill");
            // Rolls 995, 997 and 999 stop the game, 996 and 998 kill it.
            roll % 2 ? mDriver.Stop() : mDriver.Kill();
        }
        // Mostly a human's pause, but sometimes the next touch comes at once.
        if (mDriver.running() && mRandom.Range(0, 4) > 0) mDriver.Wait(0.25);
    }

    void Check() {
        if (!mDriver.running()) {
            mDriver.Start();
            ++mRestarts;
            mDriver.Wait(0.2);
        }
        Require(!mDriver.device().store.WasDamaged(), "it was set aside");
        // Before the player's data is created and loaded there is nothing to check.
        if (User::isCreated() && User::instance().bLoad) CheckState(User::instance());
        std::vector<Spot> spots = Spots();
        // Counts the checks in a row that found the same paths in the same order; any difference
        // starts again from 0.
        mStepsHere = spots == mSpots ? mStepsHere + 1 : 0;
        mSpots = std::move(spots);
        if (mSpots.empty() || mStepsHere >= kStepsBeforeSuspicion) FindWayOn();
    }

    /// Waits, tries the back key and taps everything, until the screen changes.
    void FindWayOn() {
        // A stopped game counts as a change. This is asked again before every deed below, so
        // nothing more is done once the screen has moved on, and mSpots must stay as it was until
        // the end.
        const auto changed = [this] { return !mDriver.running() || Spots() != mSpots; };
        for (int second = 0; second < kLongestWaitSeconds && !changed(); ++second) mDriver.Wait(1);
        if (!changed()) mDriver.Back();
        for (const Spot& spot : mSpots) {
            if (!changed()) Tap(spot);
            if (!changed()) mDriver.Wait(1);
        }
        if (!changed()) throw Failure("this screen has no way on:\n" + mDriver.DescribeScreen());
        ++mSearches;
        // The search may have ended the game, by the back key for one. The list below needs a
        // running one.
        if (!mDriver.running()) {
            mDriver.Start();
            ++mRestarts;
        }
        mSpots = Spots();
        mStepsHere = 0;
    }

    Driver& mDriver;
    engine::Random mRandom;
    std::vector<Spot> mSpots;
    std::deque<std::string> mRecent;
    int mStepsHere = 0;
    int mRestarts = 0;
    int mSearches = 0;
};

}  // namespace

void RunMonkey(Driver& driver, int steps, std::ostream& output) {
    if (!driver.running()) driver.Start();
    Monkey(driver).Run(steps, output);
}

}  // namespace playtest
