/*
 * Drives the game from boot to the title, and in some tests on to the town, on a simulated device,
 * and checks what the player sees when the server, the tables, the sign-in or the save misbehaves.
 * The usual path is to store the consent, start, and wait for the ready text. A Driver keeps its
 * device between runs, so a test can stop or kill the game, damage what is stored, and look at the
 * next start.
 */
#include <gmock/gmock.h>

#include "battle/input/InputManager.h"
#include "core/flow/SceneChangeManager.h"
#include "player/ConstUtil.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "playtest/Driver.h"
#include "services/games/LocalGameServices.h"
#include "support/LoopbackServer.h"

using playtest::Driver;
using testing::HasSubstr;

namespace {

// The inner quotes matter: the Driver is given shown text in quotes, and objects by their bare
// names, such as GuestButton.
constexpr std::string_view kReady = "\"Touch To Start\"";

// Both settings have to be in place before Start: the address because the version is asked for
// during the start, and the consent because the game waits in BootScene without it.
void StartWithConsent(Driver& game, const std::string& versionService = "") {
    game.device().settings.versionService = versionService;
    game.SetFlag("AccessTerms", "bConfirm");
    game.Start();
}

TEST(StartUp, ANewerVersionOnTheServerStopsTheTitleAtTheUpdatePanel) {
    // The two answers lie on either side of the limit: 100906 lets the title go on, 100907 brings
    // up the update panel.
    for (const int version : {100906, 100907}) {
        const LoopbackServer server([version](const httplib::Request& request, httplib::Response& response) {
            // The dot before gID matches the question mark, which would be an operator in the
            // pattern.
            EXPECT_THAT(request.target, testing::MatchesRegex("/auth/GameVersion.gID=.*&store=google&cntry=kr"));
            response.set_content("{\"Version\": " + std::to_string(version) + "}", "application/json");
        });
        Driver game({.device = {.realHttp = true}});
        StartWithConsent(game, server.address());
        // The request takes real time, and ends by its own time-out at the latest.
        while (game.world().sceneName() != "TitleScene") game.Step();
        game.Wait(1);
        EXPECT_EQ(game.IsVisible("UpdatePopup"), version > 100906);
        EXPECT_EQ(game.IsVisible(kReady), version <= 100906);
    }
}

TEST(StartUp, ASilentOrFailingServerCostsThreeSecondsAtMost) {
    // The first server answers well but 60 seconds late, the second fails at once. The late answer
    // names a much higher version, so reaching the ready text also shows that the game did not
    // wait for it.
    for (const auto& [status, delay] : {std::pair(200, 60.0), std::pair(500, 0.0)}) {
        Driver game({.device = {}});
        game.device().http.Answer("http://versions.test", {status, R"({"Version": 200000})"}, delay);
        StartWithConsent(game, "http://versions.test");
        // The 0.2 seconds on top of the three are for the rest of the start.
        game.Until(kReady, 3.2);
    }
}

TEST(StartUp, NothingIsSentWithoutAnAddressOrBeforeTheConsent) {
    Driver game({.device = {}});
    game.device().settings.versionService = "http://versions.test";
    game.Start();
    game.Wait(1);
    EXPECT_EQ(game.world().sceneName(), "BootScene");
    game.Stop();
    // The first run had an address but no consent; this one has the consent, but the default
    // argument takes the address away again. The device is the same in both, so the one check at
    // the end covers both runs.
    StartWithConsent(game);
    game.Until(kReady);
    EXPECT_THAT(game.device().http.requests, testing::IsEmpty());
}

TEST(StartUp, TheTitleNamesABrokenTable) {
    // The Shop table breaks off before its tags are closed. The ItemBox table is well formed, but
    // its row names an item, 999999, that the complaint has to point out.
    const struct {
        std::string table, text, complaint;
    } cases[] = {
        {"Shop", "<DataTable><Datas>", "ShopTable.xml"},
        {"DecoItem", "", "DecoItem table"},
        {"ItemBox", "<DataTable><Datas><data ItemID='999999'/></Datas></DataTable>", "ItemID 999999"},
    };
    for (const auto& [table, text, complaint] : cases) {
        const platform::TemporaryFolder assets;
        // The folder holds just this one table and is laid over the bundled assets, so the others
        // are read as usual.
        platform::WriteFile(assets.path() / "DataTable" / (table + "Table.xml"), text);
        Driver game({.device = {.assetOverrides = {assets.path()}}});
        // The tables are read at boot, a missing row only later.
        EXPECT_THROW(
            {
                StartWithConsent(game);
                game.Wait(1);
            },
            playtest::Failure);
        // The failure was thrown out of the wait above, but the game can still be stepped; this
        // second gives the title time to show the complaint.
        game.Wait(1);
        EXPECT_THAT(game.DescribeScreen(), HasSubstr(complaint));
    }
}

/// Signs in as the local service does, just after something unrelated went missing.
struct SignInAfterAMiss : LocalGameServices {
    using LocalGameServices::LocalGameServices;
    // The expected lines say nothing of this miss, so a title that reported an earlier miss in
    // place of the real cause would fail the test.
    void Authenticate(Reply reply) override {
        engine::World::current().Miss("an earlier, unrelated miss");
        LocalGameServices::Authenticate(reply);
    }
};

/// The player's state cannot even ask whether the player is signed in.
struct BrokenAccount : PlayerServices {
    // The title is expected to repeat this text word for word after its own opening.
    bool IsLogin() override { throw std::runtime_error("the account cannot be asked"); }
};

/// Wakes without ever becoming ready.
struct StuckInput : InputManager {
    void AwakeSelf() override {}
};

TEST(StartUp, AStartThatFailsForAnyReasonSaysWhyOnTheTitleInBothLanguages) {
    // Only the opening of the line follows the language; the reason after it is the same in both.
    const struct {
        const char* language;
        bool stuckInput;
        std::string line;
    } cases[] = {
        {"en", false, "The game could not start: the account cannot be asked"},
        {"ko", false, "게임을 시작하지 못했어요: the account cannot be asked"},
        {"en", true, "The game could not start: InputManager did not load"},
    };
    for (const auto& [language, stuckInput, line] : cases) {
        SCOPED_TRACE(line);
        // StartGame provides the normal services first, and the faulty ones then take their place,
        // so the order matters. Each case has one real fault: either the account throws, or an
        // input manager that never becomes ready is put into the world, persistent so that it
        // outlives a scene change.
        Driver game({.device = {}, .boot = [stuckInput](engine::World& world) {
                         StartGame(world);
                         world.Provide<GameServices>(std::make_shared<SignInAfterAMiss>(world));
                         if (!stuckInput) return world.Provide<PlayerServices>(std::make_shared<BrokenAccount>());
                         world.root().AddChild("InputManager").AddComponent<StuckInput>().object().MakePersistent();
                     }});
        game.device().system.locale.language = language;
        EXPECT_THROW(
            {
                StartWithConsent(game);
                game.Wait(1);
            },
            playtest::Failure);
        game.Wait(1);
        EXPECT_TRUE(game.IsVisible('"' + line + '"')) << game.DescribeScreen();
    }
}

/// Holds the sign-in's answer until the test lets it go.
struct SlowSignIn : LocalGameServices {
    using LocalGameServices::LocalGameServices;
    void Authenticate(Reply reply) override {
        // The reply is captured by value, so it can be given long after this call has returned.
        // The call names the base class because a plain Authenticate would come back here and only
        // store the answer again.
        answer = [this, reply] { LocalGameServices::Authenticate(reply); };
    }
    std::function<void()> answer;
};

TEST(StartUp, TheGuestButtonWhileTheSignInIsDueLoadsThePlayerOnce) {
    // The service does not exist yet: the boot callback creates it along with the world. Callback
    // and test share the outer pointer, so the test can reach the service once the callback has
    // filled the inner one.
    const auto signIn = std::make_shared<std::shared_ptr<SlowSignIn>>();
    Driver game({.device = {}, .boot = [signIn](engine::World& world) {
                     StartGame(world);
                     world.Provide<GameServices>(*signIn = std::make_shared<SlowSignIn>(world));
                 }});
    StartWithConsent(game);
    game.Until("GuestButton");
    // The sign-in is still open at this point, so the guest's start is the one that loads the
    // player.
    game.Tap("GuestButton");
    game.Until(kReady);
    // Loaded a second time, the player's state would lose what has not been saved.
    User::instance().mUserData.Gold = 77;
    ASSERT_TRUE((*signIn)->answer);
    // Lets the sign-in arrive only now, when the title is already ready. The exchange leaves an
    // empty function behind, so the answer cannot be given twice.
    std::exchange((*signIn)->answer, {})();
    game.Wait(1);
    EXPECT_EQ(User::instance().mUserData.Gold, 77);
    EXPECT_TRUE(game.IsVisible(kReady));
}

TEST(StartUp, ThePlayerHearsOfDamageOnceEvenIfTheRunThatFoundItEndsEarly) {
    Driver game({.device = {}});
    StartWithConsent(game);
    game.Until(kReady);
    // The next start finds the damage and is killed at once, before the title could speak of it.
    game.device().memory->corrupt = true;
    game.Kill();
    game.Start();
    game.Kill();

    // The first full run must still tell the player and the one after it must not, so the finding
    // has to outlast the killed run and be dropped once it has been shown.
    for (const bool told : {true, false}) {
        game.Start();
        game.Until(kReady);
        game.Wait(1);
        EXPECT_EQ(game.DescribeScreen().find("Your save was damaged") != std::string::npos, told);
        game.Stop();
    }
}

TEST(StartUp, ASecondSceneChangeDuringTheFirstIsIgnored) {
    Driver game({.device = {}});
    StartWithConsent(game);
    game.Until(kReady);
    SceneChangeManager::instance().LoadScene("CutScene");
    // One step lets the first change begin but not finish, so the second request falls in the
    // middle of it.
    game.Step();
    SceneChangeManager::instance().LoadScene("MainScene");
    game.Wait(1);
    EXPECT_EQ(game.world().sceneName(), "CutScene");
}

TEST(StartUp, AStoredLanguageBeatsTheDevices) {
    Driver game({.device = {}});
    game.device().system.locale.language = "ko";
    // Nothing is stored yet, so the device's Korean decides. In the second run the device is still
    // set to Korean, but the stored "En" wins.
    StartWithConsent(game);
    game.Until("\"언어 선택\"");
    game.Stop();
    game.SetFlag("Language", "En");
    game.Start();
    game.Until("\"Select Language\"");
}

// Looks for the text that belongs to a key, so the tests do not depend on its wording.
bool Says(Driver& game, const char* key) { return game.IsVisible('"' + ConstUtil::GetLocaleText(key) + '"'); }

TEST(StartUp, ADiskThatIsFullFromTheConsentOnIsReportedOnceOnTheTitle) {
    Driver game({.device = {}});
    // The consent is not stored beforehand here, as it is elsewhere: the game itself has to fail
    // at saving it, after the two taps below.
    game.device().memory->full = true;
    game.Start();
    game.Wait(1);
    game.Tap("CheckItem/CheckBox");
    game.Tap("AccessPopup/ConfirmButton");
    game.Until(kReady);
    game.Wait(1);
    EXPECT_TRUE(Says(game, "UI_Save_Failed"));
    game.Tap("CommonPopup/Popup/ConfirmButton");
    // The waits and the change of scene give the game time for further saves, which must not bring
    // the notice back.
    game.Wait(3);
    game.Tap("Title/Screen");
    game.Wait(1);
    EXPECT_EQ(game.world().sceneName(), "CutScene");
    EXPECT_FALSE(game.IsVisible("CommonPopup"));
}

TEST(StartUp, ADamagedSaveOnAFullDiskGivesBothNoticesAndTheBackKeyClosesEach) {
    Driver game({.device = {}});
    StartWithConsent(game);
    game.Until(kReady);
    game.Stop();
    // Changed while the game is stopped, so that the next start finds a damaged record, and on a
    // disk that takes no new save.
    game.SetRecord("UserData", "1/5/0");
    game.device().memory->full = true;
    game.Start();
    game.Until(kReady);
    // The notices come one at a time and in this order, so each is looked for only after Back has
    // closed the one before.
    for (const char* notice : {"UI_Save_Restored", "UI_Save_Failed"}) {
        game.Wait(1);
        EXPECT_TRUE(Says(game, notice)) << game.DescribeScreen();
        game.Back();
    }
    game.Wait(1);
    // With both notices gone the title has to work as before: a panel opens, Back closes it, and
    // the screen takes a tap.
    game.Tap("LanguageButton");
    game.Until("LanguagePopup");
    game.Back();
    game.Tap("Title/Screen");
}

TEST(StartUp, AnUnreadableCloudSlotIsReplacedFromTheTownAndTheNoticeWaitsForTheOneBeforeIt) {
    Driver game({.device = {}});
    // With this flag stored, a tap on the title leads to the town and not to the CutScene scene.
    game.SetFlag("CutScene", "1");
    StartWithConsent(game);
    game.Until(kReady);
    game.Stop();
    // The damage has the start read the slot, which holds no save.
    game.SetRecord("UserData", "1/5/0");
    const std::filesystem::path slot = game.device().files.StorageFolder() / "account" / "local_GameData.slot";
    // The header is well formed and its size of 1 fits the single character after it, so it is the
    // content that cannot be used, not the file around it.
    platform::WriteFile(slot, "{\"revision\": 1, \"played\": 1, \"description\": \"\", \"size\": 1}\n$");
    game.Start();
    game.Until(kReady);
    for (const char* notice : {"UI_Save_StartedOver", "UI_Save_CloudReplaced"}) {
        game.Wait(1);
        EXPECT_TRUE(Says(game, notice)) << game.DescribeScreen();
        game.Tap("CommonPopup/Popup/ConfirmButton");
    }
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("CommonPopup"));
    game.Tap("Title/Screen");
    game.Until("ExploreBtn");
    game.Wait(1);
    // The town has written over the slot: where the single character stood, a player's record now
    // follows the header.
    EXPECT_THAT(platform::ReadFile(slot).value_or(""), HasSubstr("}\n1/50/0/"));
    game.Stop();

    // Neither notice may come back on the next start.
    game.Start();
    game.Until(kReady);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("CommonPopup"));
}

TEST(StartUp, TheTownShowsTheStampBoardOnTheFirstArrivalOfARunAndAsksForAReviewOnceAtRank5) {
    constexpr std::string_view kRank5WithTutorials = "5/50/0/0/0/0/0/0/0/0/0/0/0/60/40/1/1/1/1/1/1/1/1/1/1/1";
    Driver game({.device = {}});
    game.SetFlag("CutScene", "1");
    game.SetRecord("UserData", kRank5WithTutorials);
    // Two whole runs on one device. The board appears in both, since each run has its own first
    // arrival, but the review request only in the first, because its flag is stored.
    for (const bool firstStart : {true, false}) {
        StartWithConsent(game);
        game.Until(kReady);
        game.Tap("Title/Screen");
        game.Until("AttendPopup");
        game.Wait(1);
        EXPECT_EQ(game.IsVisible("ReviewPopup"), firstStart);
        // The request lies above the board, and only the first arrival after the start brings the board.
        if (firstStart) game.Tap("ReviewPopup/Button/CancelButton");
        game.Back();
        // A second arrival in the same run, which must bring neither the board nor the request.
        SceneChangeManager::instance().LoadScene("MainScene");
        game.Wait(2);
        EXPECT_FALSE(game.IsVisible("AttendPopup") || game.IsVisible("ReviewPopup"));
        game.Stop();
    }
    // The flag is set although the player cancelled: having been asked is what counts.
    EXPECT_EQ(game.Flag("Review"), "true");

    // A town reached before the first tutorial is done keeps the board shut for the rest of the run.
    Driver newcomer({.device = {}});
    newcomer.SetFlag("CutScene", "1");
    StartWithConsent(newcomer);
    newcomer.Until(kReady);
    newcomer.Tap("Title/Screen");
    newcomer.Wait(2);
    EXPECT_FALSE(newcomer.IsVisible("AttendPopup"));
    // Set in the running game, so the next arrival comes with the tutorial done and must still not
    // open the board.
    User::instance().mUserData.Tutorial(TutorialType::Tutorial_1) = 1;
    SceneChangeManager::instance().LoadScene("MainScene");
    newcomer.Wait(2);
    EXPECT_FALSE(newcomer.IsVisible("AttendPopup"));
}

}  // namespace
