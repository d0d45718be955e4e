/*
 * Checks how saves reach the cloud slots, from the queue in GameServiceMgr down to the files of
 * SlotFolder. CloudQueueTest puts SlowServices in place of the local service, so a request stays
 * open until Answer lets it through or fails it, and `replies` shows the order of the outcomes.
 * LostSaveTest runs two whole games on one real folder, and SlotFolderTest works on the files
 * without a game.
 */
#include "ServicesTest.h"
#include "playtest/Town.h"
#include "services/games/LocalGameServices.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// The local service, but each slot opens only when the test lets it.
struct SlowServices : LocalGameServices {
    using LocalGameServices::LocalGameServices;
    void Authenticate(Reply reply) override {
        ++signIns;
        LocalGameServices::Authenticate(reply);
    }
    void Open(const std::string& name, std::function<void(std::optional<OpenSlot>)> reply) override {
        // `answer` is filled while a request waits, so a second one arriving in that time is
        // caught here.
        EXPECT_FALSE(answer) << "two requests at once";
        opened.push_back(name);
        // The name and the reply are copied into the closure, since both arrive by reference and
        // the answer comes long after this call has returned. A refusal replies with no slot and
        // never reaches the local service.
        answer = [=, this](bool success) { success ? LocalGameServices::Open(name, reply) : reply(std::nullopt); };
    }

    int signIns = 0;
    std::vector<std::string> opened;
    std::function<void(bool)> answer;
};

class CloudQueueTest : public ServicesTest {
protected:
    void SetUp() override { game.Start(); }
    void Provide(engine::World& world) override {
        world.Provide<GameServices>(service = std::make_shared<SlowServices>(world));
    }
    void Save(const std::string& text) {
        manager().SaveToCloud("Test", text,
                              [=, this](auto&, bool ok) { replies.push_back((ok ? "saved " : "lost ") + text); });
    }
    void Load() {
        manager().LoadFromCloud(
            "Test", [this](auto&, bool ok, auto& text) { replies.push_back(ok ? "read " + text : "unread"); });
    }
    void Answer(bool success) {
        // Emptied before the call, because the reply may start the next request at once. Emptying
        // it afterwards would wipe out that request's answer.
        std::exchange(service->answer, {})(success);
        game.Step();
    }
    static GameServiceMgr& manager() { return GameServiceMgr::instance(); }

    std::shared_ptr<SlowServices> service;
    std::vector<std::string> replies;
};

TEST_F(CloudQueueTest, RequestsRunOneAtATimeInOrderAndAFailureIsNotRetried) {
    manager().Login();
    Load();
    Save("하나");
    Save("two");
    Load();
    Load();
    // One answer for each request in turn. The slot is still empty at the first, which reads as
    // "". The fourth reads the text of the first save, as the second was refused.
    for (const bool success : {true, true, false, true, false}) Answer(success);
    EXPECT_THAT(replies, ElementsAre("read ", "saved 하나", "lost two", "read 하나", "unread"));
    EXPECT_FALSE(manager().IsProcessing());

    const auto metadata =
        SlotFolder(device().files.StorageFolder() / LocalGameServices::kFolder).Metadata({"local_Test"});
    // The played time is the time of day in seconds: ten o'clock gives 36,000.
    EXPECT_NEAR(metadata->playedSeconds, 10 * 3600, 1);
    EXPECT_EQ(metadata->description, "Saved at 2027-03-03 10:00:00");
}

TEST_F(CloudQueueTest, SignedOutARequestTriesToSignInEveryFiveSeconds) {
    device().system.account = false;
    Save("late");
    game.Wait(9);
    EXPECT_EQ(service->signIns, 2);
    device().system.account = true;
    // The account is back at 9 seconds, yet at 14 no slot has been opened, and by 15.5 it has.
    // That fits rounds of five seconds: one at 10 to sign in, the next at 15 to open.
    game.Wait(5);
    EXPECT_THAT(service->opened, IsEmpty());
    game.Wait(1.5);
    EXPECT_THAT(service->opened, ElementsAre("local_Test"));
}

TEST_F(CloudQueueTest, OnlyASignedInPlayersRecordsAreKeptAndTheyOutliveTheGame) {
    manager().Achievement(GameServiceIds::achievement_rank_up, 50);
    manager().PostingLeaderboard(900, "Gold", {});
    manager().Login();
    manager().Achievement(GameServiceIds::achievement_2, 100);
    // A lower value must not replace a higher one: 100 percent stays after 20, and 70 stays after
    // 30.
    manager().Achievement(GameServiceIds::achievement_2, 20);
    manager().PostingLeaderboard(70, "Gold", {});
    manager().PostingLeaderboard(30, "Gold", {});
    // Ends the game without an orderly stop, so the records must have been written by then.
    game.Kill();
    game.Start();

    manager().ShowAchievement();
    game.Step();
    EXPECT_TRUE(game.IsVisible("\"100%\""));
    EXPECT_FALSE(game.IsVisible("\"50%\""));
    game.Back();
    manager().ShowLeaderboard();
    game.Step();
    EXPECT_TRUE(game.IsVisible("\"70\""));
}

TEST(LostSaveTest, ComesBackFromTheSlot) {
    const platform::TemporaryFolder home;
    const playtest::Options options{.device = {.storageFolder = home.path(), .realStore = true}};
    std::optional<std::string> monsters;
    {
        playtest::Driver game(options);
        StartInTown(game);
        User::instance().mUserData.Gold = 4321;
        User::instance().AddMonster(1201);
        game.Stop();
        // Taken after the stop, so it holds what the game saved last.
        monsters = game.Record("MonsterInvenData");
    }
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
        if (entry.path().filename() != LocalGameServices::kFolder) std::filesystem::remove_all(entry);
    }

    playtest::Driver game(options);
    // Makes sure the local save is really lost; otherwise the checks below would pass without the
    // slot.
    ASSERT_FALSE(game.Record("MonsterInvenData"));
    StartInTown(game);
    EXPECT_EQ(User::instance().mUserData.Gold, 4321);
    EXPECT_EQ(game.Record("MonsterInvenData"), monsters);
}

class SlotFolderTest : public testing::Test {
protected:
    std::string Contents() { return slots.Read(slots.Open("slot").value()).value(); }

    platform::TemporaryFolder storage;
    const fs::path folder = storage.path() / "deep" / "slots";
    // Built from `folder`, which is built from `storage`, so the three must stay in this order.
    SlotFolder slots{folder};
};

TEST_F(SlotFolderTest, NoNameLeadsOutOfTheFolderOrToAnotherNamesFile) {
    // Some names differ only in what a careless encoding would lose: "../up" and its percent form,
    // or "nul" and the five characters that go on after a zero byte.
    const std::vector<std::string> names = {
        "../up", "..%2Fup", "../../up", storage.path() / "absolute", "..", "a/b", "", std::string("nul\0a", 5), "nul"};
    // All are written before the first is read, so two names sharing a file would show the later
    // text.
    for (const std::string& name : names) ASSERT_TRUE(slots.Commit(slots.Open(name).value(), {}, "of " + name));
    for (const std::string& name : names) EXPECT_EQ(slots.Read(slots.Open(name).value()), "of " + name);
    for (const auto& entry : fs::recursive_directory_iterator(storage.path())) {
        EXPECT_TRUE(entry.is_directory() || entry.path().parent_path() == folder) << entry.path();
    }
}

TEST_F(SlotFolderTest, AConflictKeepsTheLongerPlayedTimeButAnOrdinarySaveAlwaysReplaces) {
    for (const auto& [secondPlayed, winner] : {std::pair{200.0, "second"}, {50.0, "first"}}) {
        const OpenSlot opened = slots.Open("slot").value();
        slots.Commit(opened, {100, ""}, "first");
        // The second commit through the same opened slot makes the conflict: 200 seconds beat the
        // 100 already there, 50 do not. In the second round "first" replaces the 200 left over
        // from the first round, because the slot was opened anew.
        slots.Commit(opened, {secondPlayed, ""}, "second");
        EXPECT_EQ(Contents(), winner);
    }
    // The played time is the time of day, so it falls at midnight.
    slots.Commit(slots.Open("slot").value(), {1, ""}, "next day");
    EXPECT_EQ(Contents(), "next day");
}

TEST_F(SlotFolderTest, ACutOffSlotFailsOnceAndIsKeptAside) {
    slots.Commit(slots.Open("slot").value(), {}, "precious");
    // The text stands at the end of the file, so losing one byte turns "precious" into "preciou".
    fs::resize_file(folder / "slot.slot", fs::file_size(folder / "slot.slot") - 1);
    EXPECT_FALSE(slots.Open("slot"));
    // The damaged file has been moved aside, so the slot opens again as an empty one.
    EXPECT_EQ(Contents(), "");
    EXPECT_THAT(platform::ReadFile(folder / "slot.damaged").value(), testing::EndsWith("preciou"));
}

}  // namespace
