#include <gtest/gtest.h>

#include <csignal>
#include <deque>

#include "platform/desktop/DesktopDevice.h"
#include "support/XServer.h"

namespace platform {
namespace {

using enum Event::Type;

class RealWindow : public testing::Test {
protected:
    /// Waits for the next event of a type, dropping those before it.
    Event Next(Event::Type type) {
        const bool came = Eventually([&] {
            for (const Event& event : window.PollEvents()) events.push_back(event);
            while (!events.empty() && events.front().type != type) events.pop_front();
            return !events.empty();
        });
        if (!came) throw std::runtime_error("no event of type " + std::to_string(int(type)));
        const Event event = events.front();
        events.pop_front();
        return event;
    }

    XServer desktop;
    DesktopDevice window{"Quendle"};
    std::deque<Event> events;
};

TEST_F(RealWindow, MouseAndKeysStandInForThePhoneAtAnySize) {
    Renderer& renderer = window.device().renderer;
    // Asked for before the window may be open.
    window.device().system.SetTextInput(true);
    EXPECT_LT(renderer.PixelScale() * kLayoutHeight, 1000) << "the window must fit the desktop";
    // The window opens while the first frames are made; they go unseen, and the wait ends the moment it is open.
    renderer.BeginFrame();
    renderer.EndFrame();
    if (!renderer.IsShowing()) {
        EXPECT_TRUE(window.SleepUntil(std::chrono::steady_clock::now() + std::chrono::minutes(1)));
    }
    EXPECT_TRUE(renderer.IsShowing());
    EXPECT_LT(renderer.PixelScale() * kLayoutHeight, 1000);

    // The layout now shows at half size, 320 pixels from the left.
    ASSERT_TRUE(desktop.Xdotool("windowmove %1 0 0 windowsize %1 1000 640 windowfocus %1"));
    ASSERT_TRUE(Eventually([&] {
        window.PollEvents();
        renderer.BeginFrame();
        renderer.EndFrame();
        return renderer.PixelScale() == 0.5f;
    }));

    desktop.Xdotool("mousemove 330 20 mousedown 1 mousemove 500 320 mouseup 1 click 4 key Escape key space");
    const Event down = Next(PointerDown), move = Next(PointerMove);
    EXPECT_EQ(std::pair(down.x, down.y), std::pair(20.0f, 40.0f));
    EXPECT_EQ(std::pair(move.x, move.y), std::pair(360.0f, 640.0f));
    Next(PointerUp);
    EXPECT_EQ(Next(Wheel).wheel, 1);
    for (const auto type : {Back, ShakeHeld, ShakeReleased}) Next(type);

    desktop.Xdotool("key q BackSpace");
    EXPECT_EQ(Next(Text).text, "q");
    Next(Backspace);

    desktop.Xdotool("windowunmap %1");
    Next(Background);
    desktop.Xdotool("windowmap %1");
    Next(Foreground);

    std::raise(SIGINT);
    Next(Background);
    Next(Quit);
}

}  // namespace
}  // namespace platform
