/*
 * Plays the samples on a virtual device, tapping through their screens as a player would and
 * checking mostly what they write to the system log. The fixture boots with StartSamples, and Open
 * starts the game on first use, so each test begins with an Open and may move on to another screen
 * with a second one. Waits are in game time and give popups, loads and notifications the time to
 * finish.
 */
#include "app/samples/Samples.h"

#include <gmock/gmock.h>

#include "playtest/Driver.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

class SamplesTest : public testing::Test {
protected:
    void Open(const std::string& screen) {
        if (!game.running()) game.Start();
        game.Tap("Screen/" + screen);
        game.Wait(0.5);
    }
    void Type(const std::string& field, const std::string& text) {
        game.Tap(field);
        // The event names no field, so the tap before it decides where the text goes.
        game.world().HandleEvent({.type = platform::Event::Type::Text, .text = text});
        game.Step();
    }
    const std::vector<std::string>& log() { return game.device().system.log; }

    playtest::Driver game{{.device = {}, .boot = StartSamples}};
};

TEST_F(SamplesTest, TheOfferwallOpensAndPays) {
    Open("Offerwall");
    game.Tap("Show");
    game.Wait(0.5);
    game.Tap("Lands/TakeButton");
    game.Wait(5.1);
    game.Back();
    game.Tap("Screen/Balance");
    EXPECT_THAT(log(), testing::ElementsAre("오퍼월 보기", "Your free Vorna has arrived!", "현재 재화 요청"));
}

TEST_F(SamplesTest, ATypedTextComesBackFromTheSlot) {
    Open("GameService");
    Type("Input", "hello");
    game.Tap("Save");
    game.Tap("Load");
    game.Wait(5.5);
    EXPECT_THAT(log(), IsSupersetOf({"Save Complete : TestData, true", "Load Complete : TestData, true, hello"}));
}

TEST_F(SamplesTest, ANotificationNeedsATimeAndAMessage) {
    Open("Noti");
    // With nothing filled in, only the time is asked for; the message is asked for once the time
    // is there.
    game.Tap("Send");
    Type("SendTime", "30");
    game.Tap("Send");
    EXPECT_THAT(log(), testing::ElementsAre("Input Send Time..", "Input Message.."));
    Type("Message", "Ping");
    game.Tap("Send");
    game.Wait(31);
    EXPECT_EQ(game.device().notifications.Shown().at(0).message, "Ping");

    Open("BackButton");
    EXPECT_FALSE(game.IsVisible("SendTime"));
}

TEST_F(SamplesTest, TheWebViewMovesIntoItsFrameOnceLoaded) {
    Open("Webview");
    game.Tap("Show");
    game.Until("\"Terms of use\"");
    EXPECT_THAT(log(), Contains("64 400 64 100"));
    game.Tap("Screen/Close");
    game.Step();
    EXPECT_FALSE(game.IsVisible("WebView"));
}

TEST_F(SamplesTest, TheSocialSignInHoldsUntilTheSignOut) {
    Open("SocialLogin");
    for (const char* button : {"Login", "Login", "Logout"}) game.Tap(button);
    game.device().system.account = false;
    game.Tap("Login");
    // Logout writes no line, and the last login would report "already signed in" if the sign-out
    // had not taken effect.
    EXPECT_THAT(log(), testing::ElementsAre("Social sign-in: signed in", "Social sign-in: already signed in",
                                            "Social sign-in: no account on this device"));
}

}  // namespace
