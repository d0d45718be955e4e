/*
 * Plants record texts on a simulated device, starts the game on them and compares what it then
 * holds, stores, uploads and tells the player. Records are written before Start, because starting
 * is what reads, repairs or refuses them. Dialogs, uploads and the device's memory pile up over
 * restarts, so loops empty the lists with std::exchange or wipe the device between cases. The
 * second half adds a signed-in cloud slot, where loading ends only once the test hands over a
 * reply, and checks which of two saves is played and when an upload is allowed.
 */
#include "PlayerTest.h"

namespace {

using SavingTest = PlayerTest;

/// A save in which no two neighbouring fields are alike, stamped with the time at which a test begins.
const std::vector<std::pair<std::string, std::string>> kFullSave = {
    {"UserData", "2/9/300/40/50/6/0/2027/3/3/10/0/0/11/12/1/2/3/4/5/6/7/8/9/10/11"},
    {"MonsterInvenData",
     "1101/2/3/120/110/7/10/5/12/6/8/4/False/0#2101/30/5/99/0/1/2/3/4/5/6/7/True/8#1102/1/1/9/9/0/1/1/1/1/1/1/False/0"},
    {"TeamInvenData", "0/-1/-1/-1/1#-1/1/-1/-1/-1#-1/-1/-1/-1/-1"},
    {"EggInvenData", "301/37"},
    {"MaterialInvenData", "701/999#701/12"},
    {"WalkInvenData", "2/102"},
    {"UseItemInvenData", "0/401/2#1/402/0#2/403/7#3/501/1"},
    {"DecoInvenData", "0/1/0"},
    {"AutoHatchInvenData",
     "301/1/2027/3/3/9/50/9/0#0/1/0/0/0/0/0/0/0#0/1/0/0/0/0/0/0/0#0/2/0/0/0/0/0/0/0#301/2/2027/3/3/9/59/0/1#0/2/0/0/0/"
     "0/0/0/0"},
    {"EquipItemKey", "-1/2"},
    {"AchieveData",
     "1#2#0/1/2/3/4/5/6/7/8/9/10/11/12/13#3/0/0/0/0/0/0/0/0/1#4/0/0/0/0/0/0/0/0/1#5/0/1#6/0/0/0/0/0/0/0/0/0/1#7#"
     "8/0/0/0/0/0/0/0/0/0/0/0/0/1#9/0/0/0/0/0/0/0/0/0/1#10/0/0/0/0/0/0/0/0/1#11/0/0/0/0/0/0/0/0/1#12/0/0/0/0/0/1#"
     "13#14#15#16#17#18#19#20#21#22#23#24#25#26#2/1/3#28#29#30#31#32"},
    {"NpcData_1", "0"},
    {"NpcData_2", "0"},
    {"NpcData_3", "0"},
    {"NpcData_4", "0"},
    {"AttendData", "2/0/0/0/0/0/0/0/3#0/4/0/0/0/0/0/0/0#1/2/3#2027/3/2#2027/3/8"},
    {"GameLogin_Data", "2027/3/3"},
    {"MonsterBookData", "1101/2101/1102"},
    {"", "4"},
};

// Joins the texts with "&" and drops the keys, so a record is known only by its place and the
// order of kFullSave is part of the blob format. The separator is left out while the blob is
// empty, which works because the first text is not empty.
std::string FullBlob() {
    std::string blob;
    for (const auto& [key, text] : kFullSave) blob += (blob.empty() ? "" : "&") + text;
    return blob;
}

// The clock stands at 10:00:00 on 2027/3/3, which is why that moment appears inside the fresh
// UserData.
TEST_F(SavingTest, ANewPlayerStartsWithOneMonsterAndEveryKeyIsWritten) {
    Start();
    EXPECT_EQ(Record("UserData"), "1/5/0/0/0/0/0/2027/3/3/10/0/0/10/10/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(Record("MonsterInvenData"), "1101/1/3/100/100/0/10/5/12/6/8/4/False/0");
    EXPECT_EQ(Record("TeamInvenData"), "0/-1/-1/-1/-1#-1/-1/-1/-1/-1#-1/-1/-1/-1/-1");
    EXPECT_EQ(Record("UseItemInvenData"), "0/401/0#1/402/0#2/403/0");
    EXPECT_THAT(Record("AchieveData"), testing::EndsWith("#0##0#0#0#0#0"));
    // Uses only the keys of kFullSave, to show that a first start writes each of them, even the
    // one with the empty name.
    for (const auto& [key, text] : kFullSave) EXPECT_TRUE(store().Has(key)) << key;
    // The record reads back with the year in it, so its absence from the raw string shows that the
    // stored form is scrambled.
    EXPECT_THAT(store().GetString("UserData"), testing::Not(HasSubstr("2027")));
    EXPECT_EQ(store().GetString("LoginType"), "Guest");
    EXPECT_EQ(user().skillCollTime, 12);
    EXPECT_THAT(dialogs.shown, IsEmpty());
}

TEST_F(SavingTest, EveryRecordSurvivesARoundTripThroughTheStoreAndTheCloudBlob) {
    for (const auto& [key, text] : kFullSave) SetRecord(key, text);
    Start();
    for (const auto& [key, text] : kFullSave) EXPECT_EQ(Record(key), text);
    EXPECT_EQ(user().GetCloudBlob(), FullBlob());

    // A round trip would not show two fields that are swapped both ways.
    const UserData& profile = user().mUserData;
    // The numbers come from the places in the UserData text: after the rank 2 come 9, 300, 40, 50
    // and 6 in a row, and 12 follows the 11 behind the date.
    EXPECT_THAT((std::array{profile.Heart, profile.Gold, profile.Vorna, profile.Exp, profile.AchievementPoint,
                            profile.EggInvenCount, profile.MaxHeart}),
                ElementsAre(9, 300, 40, 50, 6, 12, 6));
    // Picks the 4th, 5th, 8th, 9th and 12th fields of the first monster, whose neighbours all
    // differ, so a shift by one place would show.
    const Monster_InvenData& monster = user().mMonsterInvenList[0];
    EXPECT_THAT((std::array{monster.MaxHp, monster.Hp, monster.TouchDefense, monster.SwipePower, monster.ShakeDefense}),
                ElementsAre(120, 110, 5, 12, 4));
    const AchieveData& counters = user().mAchieveData;
    // Counted from zero, section 7 of the saved text begins with 7, section 11 with 11 and so on,
    // so each expected number is also the place it must have been read from.
    EXPECT_THAT((std::array<int, 5>{counters.useStaminaCountData, counters.monsterKillCountData[0],
                                    counters.manualAttack_SlideData, counters.monsterWalkCountData,
                                    counters.dailyMonsterAchieveData}),
                ElementsAre(7, 11, 21, 26, 30));
    EXPECT_EQ(user().mEggInvenList[0].Star, 1);
    EXPECT_EQ(user().mUseItemInvenList[3].InventoryValue, 2);
}

TEST_F(SavingTest, TheScrambleIsFixedAndTakesAnyText) {
    Start();
    NS_GameData::Data record;
    record.Save("Any", "1/[");
    // The character "[" turns into a zero unit, so the expected string is built with an explicit
    // length of 3; without it the literal would end after "jt". It also means that stored text may
    // hold zeros and must be read with its length.
    EXPECT_EQ(store().GetString16("Any"), std::u16string(u"jt\0", 3));
    record.Save("Any", "한글 é [");
    EXPECT_EQ(record.Load("Any", ""), "한글 é [");
    EXPECT_EQ(record.Load("Absent", "0"), "0");
}

// Separates what loading repairs from what it refuses. Missing fields get defaults, a zero date
// becomes the present moment, and hit points of 60 under a maximum of 50 are cut to 50. In the
// team "0/1/-7/0/99" only the first 0 stays, since the new player owns one monster: 1, -7 and 99
// point nowhere and the second 0 is a duplicate. In the tools, 501 moves from place 1 to 3,
// because the first three places belong to 401, 402 and 403.
TEST_F(SavingTest, ShorterOlderAndStrayTextsLoad) {
    const struct {
        std::string key, saved, loaded;
    } cases[] = {
        {"UserData", "3/9/1/2/3/4/0/0/0/0/0/0/0/5/6", "3/9/1/2/3/4/0/2027/3/3/10/0/0/5/6/0/0/0/0/0/0/0/0/0/0/0"},
        {"MonsterInvenData", "2101/4/1/50/60/x/1/2/3/4/5/6", "2101/4/1/50/50/0/1/2/3/4/5/6/False/0"},
        {"TeamInvenData", "-1/0#0", "-1/0/-1/-1/-1#0/-1/-1/-1/-1#-1/-1/-1/-1/-1"},
        {"EggInvenData", "301", "301/0"},
        {"DecoInvenData", "1", "1/0/0"},
        {"DecoInvenData", "0/0/1/1/1", "0/0/1"},
        {"EquipItemKey", "2", "2/-1"},
        {"AttendData", "1/2#1#0/1", "1/2/0/0/0/0/0/0/0#1/0/0/0/0/0/0/0/0#0/1/0#0/0/0#2027/3/8"},
        {"MonsterBookData", "2101/2101/1101", "1101/2101"},
        {"GameLogin_Data", "abc/13/0", "2027/3/3"},
        {"", "many", "0"},
        // Whatever points nowhere is emptied.
        {"TeamInvenData", "0/1/-7/0/99", "0/-1/-1/-1/-1#-1/-1/-1/-1/-1#-1/-1/-1/-1/-1"},
        {"WalkInvenData", "5/101#0/7#0/102#0/101#-1/101", "0/102"},
        {"EquipItemKey", "3/-2", "-1/-1"},
        {"EggInvenData", "999/5#301/6", "301/6"},
        {"MaterialInvenData", "999/5#702/6", "702/6"},
        {"UseItemInvenData", "0/999/1#1/501/4#2/403/5", "0/401/0#1/402/0#2/403/5#3/501/4"},
    };
    for (const auto& [key, saved, loaded] : cases) {
        // Each case must start from an empty device, or records of the previous case would decide
        // what the lists point at.
        WipeDevice();
        SetRecord(key, saved);
        Start();
        EXPECT_EQ(Record(key), loaded) << saved;
    }
    // None of these repairs counts as damage, so the player must not be told of them.
    EXPECT_THAT(dialogs.shown, IsEmpty());
}

// The hatch slot has no starting date, so it begins now with the full 3600 seconds, and the slot
// with the unknown egg 999 is emptied. Achievement levels start at 1: the saved 0 and x both
// become 1, while 2 stays. Tool 403 was saved in place 0 and is moved to place 2, so the equipped
// slot 0 has to become 2 as well.
TEST_F(SavingTest, OlderCountersHatchSlotsAndBooksLoad) {
    SetRecord("AchieveData", "5#6#1/2#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0/2/x");
    SetRecord("AutoHatchInvenData", "301/2#999/1/2027/3/3");
    SetRecord("MonsterInvenData", "2101/1/1/9/9");
    SetRecord("UseItemInvenData", "0/403/5");
    SetRecord("EquipItemKey", "0");
    Start();
    EXPECT_EQ(user().mAchieveData.itemAchieveData[1], 2);
    EXPECT_THAT(user().mAchieveData.achieveLv, ElementsAre(1, 2, 1));
    EXPECT_THAT(Record("AutoHatchInvenData"), testing::StartsWith("301/1/2027/3/3/10/0/0/0#0/1/0/0/0/0/0/0/0#"));
    EXPECT_NEAR(user().mAutoHatchDataList[0].lastTime, 3600, 1);
    EXPECT_EQ(Record("MonsterBookData"), "1101/2101");
    EXPECT_EQ(Record("EquipItemKey"), "2/-1") << "the slot follows its tool";
}

// Here a single bad value condemns the whole save: too few fields, a word for a number, a rank or
// level out of range, a day such as February 30. An unknown monster is damage too, although an
// unknown egg is merely dropped by the lenient loading above.
TEST_F(SavingTest, ADamagedSaveIsKeptAsideForTheLastGoodOneAndThePlayerIsToldOnce) {
    const std::pair<std::string, std::string> damages[] = {
        {"UserData", "1/5/0"},
        {"UserData", "1/5/gold/0/0/0/0/0/0/0/0/0/0/10/10"},
        {"UserData", "101/5/0/0/0/0/0/0/0/0/0/0/0/10/10"},
        {"UserData", "1/5/0/0/0/0/0/2027/2/30/0/0/0/10/10"},
        {"MonsterInvenData", "999/1/1/9/9"},
        {"MonsterInvenData", "1101/31/1/9/9"},
        {"MonsterInvenData", "1101/-2147483648/1/9/9"},
        {"AutoHatchInvenData", "301/1/2027/13/1"},
        {"AchieveData", "1#2#3/x"},
        {"NpcData_3", "soon"},
        {"AttendData", "0#0#0#0#2027/4/31"},
        {"GameLogin_Data", "2027/2/31"},
        {"MonsterBookData", "1101//2101"},
    };
    // Earns 70 gold and starts again, so that a good copy exists which differs from a new game; a
    // new game would have 0 gold.
    Start().AddGold(70, false);
    Restart();
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(text);
        Kill();
        SetRecord(key, text);
        // Copied before Start, because the start goes on with the good copy and the damaged
        // contents are then expected among those kept aside.
        const platform::StoreContents damaged = device.memory->saved;

        EXPECT_EQ(Start().mUserData.Gold, 70);
        EXPECT_EQ(device.memory->keptAside.back(), damaged);
        // The second start comes before the dialogs are counted, so a message repeated on the next
        // start would fail the test. The exchange also empties the list for the next damage.
        Restart();
        EXPECT_THAT(std::exchange(dialogs.shown, {}), ElementsAre("UI_Save_Restored"));
    }
}

// Only the book is damaged, yet the readable materials go as well, since records of one save are
// not mixed with those of a new game. The language is a choice rather than progress and stays.
TEST_F(SavingTest, WithoutAGoodCopyANewGameBeginsAndKeepsThePlayersChoices) {
    store().SetString("Language", "Ko");
    SetRecord("MaterialInvenData", "701/5");
    SetRecord("MonsterBookData", "x");
    EXPECT_THAT(Start().mMaterialInvenList, IsEmpty());
    EXPECT_EQ(store().GetString("Language"), "Ko");
    EXPECT_THAT(dialogs.shown, ElementsAre("UI_Save_StartedOver"));
}

// An empty table makes good records look wrong, as their ids are no longer found. The start must
// therefore fail with an error that names the table, before it replaces the save, keeps anything
// aside or blames the player's data.
TEST_F(SavingTest, ABrokenTableIsNotTakenForADamagedSaveAndCostsThePlayerNothing) {
    for (const auto& [key, text] : kFullSave) SetRecord(key, text);
    const platform::StoreContents before = device.memory->saved;
    for (const std::string table : {"Player", "Monster", "Item", "Quimbo", "UseItem", "DecoItem", "NPCActiveType"}) {
        // Rebuilt on every turn so that just one table is empty and the error can only name that
        // one.
        tables = FixtureTables::SmallGame();
        tables.Clear(table);
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<TableError>(HasSubstr(table + " table")));
        Kill();
        EXPECT_EQ(device.memory->saved, before) << table;
    }
    EXPECT_THAT(device.memory->keptAside, IsEmpty());
}

// Both changes ask for a save, but the write happens once the frame is over; Wait(0) lets that
// come about. Code that looks at the device's memory right after a change still finds the old
// contents.
TEST_F(SavingTest, AllSavesOfAFrameAreOneWrite) {
    Start();
    const int writes = device.memory->writes;
    user().AddGold(5, false);
    user().AddMonster(2101);
    EXPECT_EQ(device.memory->writes, writes);
    Wait(0);
    EXPECT_EQ(device.memory->writes, writes + 1);
}

// A stored value that is no known language gives English and does not fall back to the device,
// whose locale is still Korean here.
TEST_F(SavingTest, TheStoredLanguageGoesBeforeTheDevices) {
    device.system.locale.language = "ko";
    EXPECT_EQ(Start().eLanguageType, LanguageType::Korean);
    store().SetString("Language", "anything");
    EXPECT_EQ(Restart().eLanguageType, LanguageType::English);
}

// Signs in before the first start, so that loading has to wait for the cloud slot unless a test
// signs out first.
class CloudTest : public PlayerTest {
protected:
    CloudTest() { services.signedIn = true; }

    // Checks that the game is still waiting before the reply and has loaded after it, so it suits
    // only starts that really read the slot; a settled one loads at once and fails here. The
    // assertions leave this helper alone, and the calling test goes on.
    void StartAndReply(bool success, const std::string& blob) {
        Restart();
        ASSERT_FALSE(user().bLoad);
        services.Reply(success, blob);
        ASSERT_TRUE(user().bLoad);
    }
};

TEST_F(CloudTest, TheFirstSignedInStartTakesTheSlotAndCatchesUp) {
    device.clock.Advance(100);
    Start();
    // Leaving the game normally saves. Before the reply that would store a new game the player
    // never chose to play.
    Away(0);
    EXPECT_FALSE(store().Has("UserData")) << "nothing is saved before the reply";

    services.Reply(true, FullBlob());
    // The egg was laid at 9:50:09, which is 591 seconds before 10:00:00, and the clock was then
    // moved on by 100, so 3600 - 591 - 100 = 2909 seconds remain.
    EXPECT_NEAR(user().mAutoHatchDataList[0].lastTime, 3600 - 591 - 100, 1);
    EXPECT_EQ(store().GetString("LoginType"), "Google");

    // Killed before the town's first save, the device must not forget what it was given and upload a new game.
    EXPECT_EQ(Restart().mUserData.Gold, 300);
    // The restart uploads the adopted save, and nothing is set aside because the device had no
    // save of its own to lose.
    EXPECT_THAT(services.uploads, ElementsAre(testing::StartsWith("2/9/300/")));
    EXPECT_FALSE(store().Has("SetAsideSave_1"));
}

// Save(false) stays on the device; the upload comes with leaving the game, which also sets the
// reminders that returning clears.
TEST_F(CloudTest, AnEmptySlotIsANewGame) {
    StartAndReply(true, "");
    EXPECT_EQ(store().GetString("LoginType"), "Google");
    user().Save(false);
    EXPECT_THAT(services.uploads, IsEmpty());
    Away(0);
    EXPECT_THAT(services.uploads, ElementsAre(testing::StartsWith("1/5/0/")));
    EXPECT_THAT(services.events, ElementsAre("remind", "clear reminders"));
}

// A failed reply, with or without a blob, leaves the slot's contents unknown, so even Save(true)
// must not upload over it. The absent LoginType is what makes the next signed-in start ask again.
TEST_F(CloudTest, ASlotThatWasNotReadIsNeverOverwritten) {
    // The last comes too late: signed out, the records would read the device instead of the blob.
    const struct {
        bool success;
        std::string blob;
        bool signedOutMeanwhile = false;
    } replies[] = {{false, FullBlob()}, {false, ""}, {true, FullBlob(), true}};
    // The device is not wiped between replies, so each turn finds the gold of the turns before: 0,
    // 1, then 2. The 300 of the blob would show that a reply was wrongly accepted.
    int gold = 0;
    for (const auto& [success, blob, signedOutMeanwhile] : replies) {
        Restart();
        services.signedIn = !signedOutMeanwhile;
        services.Reply(success, blob);
        services.signedIn = true;
        ASSERT_TRUE(user().bLoad);
        EXPECT_EQ(user().mUserData.Gold, gold++);
        user().AddGold(1, false);
        user().Save(true);

        // Nor does a start as a guest settle the matter.
        services.signedIn = false;
        Restart();
        services.signedIn = true;
        user().Save(true);
        EXPECT_FALSE(store().Has("LoginType"));
    }
    EXPECT_THAT(services.uploads, IsEmpty());
}

// All three slots lose to the guest's game with 7 gold. Only the unreadable ones are set aside and
// announced, since an empty slot holds nothing to keep.
TEST_F(CloudTest, ASlotWithoutAPlayableSaveGivesWayToTheDevicesAndAnUnreadableOneIsKept) {
    const struct {
        const char* kind;
        std::string blob;
        bool unreadable;
    } slots[] = {
        {"empty", "", false},
        {"with a $", FullBlob() + "$", true},
        {"refused by a strict field", "2/9&", true},
    };
    for (const auto& [kind, blob, unreadable] : slots) {
        SCOPED_TRACE(kind);
        WipeDevice();
        services.signedIn = false;
        Start().AddGold(7, false);
        services.signedIn = true;

        StartAndReply(true, blob);
        EXPECT_EQ(user().mUserData.Gold, 7);
        // "none" stands for a key that is not there, so one comparison covers both the kept blob
        // and the absence of one.
        EXPECT_EQ(store().Has("SetAsideSave_1") ? Record("SetAsideSave_1") : "none", unreadable ? blob : "none");
        EXPECT_EQ(std::exchange(dialogs.shown, {}),
                  unreadable ? std::vector<std::string>{"UI_Save_CloudReplaced"} : std::vector<std::string>{});
        user().Save(true);
        EXPECT_THAT(std::exchange(services.uploads, {}), ElementsAre(testing::StartsWith("1/5/7/")));

        // Settled: the next start plays the device at once, uploads it and says nothing.
        EXPECT_TRUE(Restart().bLoad);
        EXPECT_EQ(std::exchange(services.uploads, {}).size(), 1u);
        EXPECT_THAT(dialogs.shown, IsEmpty());
    }
}

// The guest's save must not go up just because the player has signed in since: the slot has yet to
// be read. Uploads are checked before the last restart, as a settled start uploads by itself.
TEST_F(CloudTest, AFirstStartWithoutSignInDoesNotCostThePlayerTheSlot) {
    services.signedIn = false;
    Start();
    services.signedIn = true;
    user().Save(true);

    StartAndReply(true, FullBlob());
    EXPECT_EQ(user().mUserData.Gold, 300);
    EXPECT_THAT(services.uploads, IsEmpty());
    EXPECT_TRUE(Restart().bLoad) << "the slot is read only once";
}

// The ranks are equal at 2, so experience decides against the blob's 50: with 49 the cloud is
// played, with 51 the device.
TEST_F(CloudTest, OfTwoSavesTheFurtherIsPlayedAndTheOtherKept) {
    for (const int deviceExp : {49, 51}) {
        WipeDevice();
        StartAndReply(false, "");
        user().mUserData.Rank = 2;
        user().mUserData.Exp = deviceExp;
        user().Save(true);

        StartAndReply(true, FullBlob());
        EXPECT_EQ(user().mUserData.Exp, std::max(deviceExp, 50));
        // One monster belongs to the device's game and three to the blob, which shows that the
        // whole save was taken and not just the larger number.
        EXPECT_EQ(user().mMonsterInvenList.size(), deviceExp > 50 ? 1u : 3u);
        EXPECT_THAT(Record("SetAsideSave_1"), testing::StartsWith(deviceExp > 50 ? FullBlob() : "2/5/0/0/49/"));
        user().Save(true);
        EXPECT_EQ(std::exchange(services.uploads, {}).size(), 1u);
    }
}

// A settled slot is normally not read again. Damage on the device must reopen the question,
// because an older good copy played at once would be uploaded over the newer cloud save.
TEST_F(CloudTest, AfterDamageTheSlotIsReadBeforeAnOlderCopyCanReplaceIt) {
    StartAndReply(true, "");
    user().Save(false);
    Wait(0);
    device.memory->corrupt = true;
    StartAndReply(true, FullBlob());
    EXPECT_EQ(user().mUserData.Gold, 300);
    EXPECT_THAT(services.uploads, IsEmpty());
}

}  // namespace
