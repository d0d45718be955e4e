/*
 * Runs desktop reminders against a real notification service on a virtual display and checks that
 * they outlive the game. DesktopSession starts the display, the bus and dunst, and points
 * DBUS_SESSION_BUS_ADDRESS at them, so it has to exist before a test schedules anything.
 * Scheduling leaves the work to a separate process, which shares a folder with the game. The tests
 * watch that process through the folder's lock and contents, and the screen through dunstctl.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/reminders/DesktopNotifications.h"
#include "platform/virtual/VirtualClock.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    // Kept as an int, because EOF has to differ from each possible byte.
    for (int next; (next = fgetc(pipe)) != EOF;) text += static_cast<char>(next);
    pclose(pipe);
    return text;
}

template <class Condition>
bool Eventually(Condition condition) {
    // Tries 600 times, 50 milliseconds apart, so it gives up after some 30 seconds.
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// A display, a session bus and dunst, all of which end when the pipe to them is closed.
class DesktopSession {
public:
    DesktopSession() {
        const std::string folder = mFolder.path();
        // A timeout of 0 keeps a notification on screen until it is dismissed, so the counts in
        // the tests don't depend on speed.
        WriteFile(folder + "/dunstrc", "[urgency_normal]\ntimeout = 0\n");
        // The address is written to a draft and then renamed, so a reader never finds half of it;
        // it appears once dunst answers. After that cat waits for the pipe to close, and dunst is
        // stopped.
        WriteFile(folder + "/session", "dunst -config " + folder + "/dunstrc &\n" +
                                           "until dunstctl count; do sleep 0.1; done\n" +
                                           "echo -n $DBUS_SESSION_BUS_ADDRESS >" + folder + "/draft\n" + "mv " +
                                           folder + "/draft " + folder + "/bus\ncat\nkill $!\nwait\n");
        // A bus of its own that can start no services, so that nothing else on the machine takes part.
        WriteFile(folder + "/bus.conf",
                  "<busconfig><type>session</type><listen>unix:tmpdir=" + folder +
                      "</listen><policy context='default'><allow send_destination='*'/><allow receive_sender='*'/>"
                      "<allow own='*'/></policy></busconfig>");
        const std::string command = "xvfb-run -a dbus-run-session --config-file=" + folder + "/bus.conf sh " + folder +
                                    "/session >/dev/null 2>&1";
        // The e closes the pipe in programs started later. A reminder process that inherited it
        // would keep cat waiting after the session is closed.
        mPipe = popen(command.c_str(), "we");
        Eventually([&] { return ReadFile(folder + "/bus").has_value(); });
        setenv("DBUS_SESSION_BUS_ADDRESS", ReadFile(folder + "/bus").value_or("").c_str(), 1);
    }
    ~DesktopSession() {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Closes the pipe and waits for the session to end, before mFolder, which holds its files,
        // is destroyed.
        pclose(mPipe);
    }

    int OnScreen() const { return std::atoi(Output("dunstctl count displayed").c_str()); }
    std::string History() const { return Output("dunstctl history"); }

private:
    TemporaryFolder mFolder;
    FILE* mPipe = nullptr;
};

class DesktopNotificationsTest : public testing::Test {
protected:
    // The time is counted from the virtual clock. The quotes, the line break and the Korean letter
    // in the text check that it arrives unharmed.
    Notification In(double seconds, int id, const std::string& title) {
        return {id, title, "Say \"hello\"\n알", clock.WallNow().AddSeconds(seconds), "", ""};
    }

    /// The reminder process holds the folder's lock for as long as it lives.
    bool ProcessRuns() const {
        const int lock = open(folder.path().c_str(), O_RDONLY | O_CLOEXEC);
        // A shared lock that is refused at once means that another process holds the folder
        // exclusively. If the folder can't be opened, no process is taken to run. Closing gives
        // back a lock that was granted.
        const bool held = lock >= 0 && flock(lock, LOCK_SH | LOCK_NB) != 0;
        close(lock);
        return held;
    }

    // Declared first, as files and folder take their paths from it.
    TemporaryFolder storage;
    Files files{{}, storage.path()};
    VirtualClock clock;
    ReminderFolder folder{storage.path() / "reminders"};
};

TEST_F(DesktopNotificationsTest, AReminderShowsAfterTheGameHasClosedAndTheNextStartWithdrawsTheRest) {
    const DesktopSession desktop;
    {
        DesktopNotifications game(files, clock);
        game.Schedule(In(3600, 0, "Much later"));
        game.Schedule(In(1, 1, "Soon"));
    }
    // Waits for the folder as well as the screen, since the process may note a reminder as shown a
    // moment after it appears.
    ASSERT_TRUE(Eventually([&] { return desktop.OnScreen() == 1 && !folder.List(ReminderFolder::kShown).empty(); }));
    // The reminder due in an hour keeps the process alive.
    EXPECT_TRUE(ProcessRuns());

    DesktopNotifications nextStart(files, clock);
    nextStart.Initialize({});
    nextStart.DismissAll();
    EXPECT_TRUE(Eventually([&] { return desktop.OnScreen() == 0 && !folder.HasWork() && !ProcessRuns(); }));
    // The history still names the dismissed reminder, while the withdrawn one never reached the
    // service.
    EXPECT_THAT(desktop.History(), AllOf(HasSubstr("Soon"), HasSubstr("알"), Not(HasSubstr("Much later"))));
}

TEST_F(DesktopNotificationsTest, TheProcessEndsWithTheLastReminder) {
    const DesktopSession desktop;
    DesktopNotifications game(files, clock);
    game.Schedule(In(0.5, 0, "Only"));
    // The notification stays on screen after the process that sent it has ended.
    EXPECT_TRUE(Eventually([&] { return desktop.OnScreen() == 1 && !ProcessRuns(); }));

    // Real time has passed for the process but not for the game's clock, which must be moved past
    // the due time by hand.
    clock.Advance(5);
    const auto events = game.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, NotificationEvent::Type::Delivered);
}

TEST_F(DesktopNotificationsTest, WithoutAServiceNothingStaysBehind) {
    // No bus listens at this path. The variable is needed until Schedule has started the process,
    // which inherits it.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (storage.path() / "no-bus").string()).c_str(), 1);
    DesktopNotifications game(files, clock);
    game.Schedule(In(3600, 0, "Unheard"));
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_TRUE(Eventually([&] { return !folder.HasWork() && !ProcessRuns(); }));

    clock.Advance(4000);
    const auto events = game.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    // The hour has passed on the game's clock, but the reminder was never shown, so it must not be
    // reported as delivered.
    EXPECT_EQ(events[0].type, NotificationEvent::Type::Expired);
}

}  // namespace
}  // namespace platform
