/*
 * Runs short playtest scripts against a one-room scene and compares their printed output or the
 * reason they failed. Buttons, shakes and pauses all end in one stored number, with amounts chosen
 * so that the total tells which input arrived and how often. Each run writes the scene and builds
 * a new driver, so no count carries over to the next script.
 */
#include "playtest/Script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "platform/graphics/Image.h"

namespace {

using testing::HasSubstr;

/// Shows what it was last told, and counts it in the store.
class Counter : public engine::Component {
public:
    static void Declare(engine::Handlers<Counter>& handlers) {
        handlers.Add("Add", &Counter::Add);
        handlers.Add("Break", &Counter::Break);
    }

    // Kept in the store and not in a field, so that the count outlives a kill and can be read
    // after the game has stopped.
    void Add(int amount) {
        platform::Store& store = world().device().store;
        store.SetInt("Count", store.GetInt("Count") + amount);
    }
    // There is no such child, so tapping its button makes the lookup fail inside a handler, and
    // the script must report that.
    void Break() { Child("Nowhere"); }
    void Update() override {
        if (world().input().backPressed()) world().RequestQuit();
        // Adds 100 for every frame above the limit, so the total of 200 for two shakes also shows
        // that a shake lasts exactly one such frame.
        if (world().input().squaredAcceleration() > 2) Add(100);
        Child("Late")->SetActive(world().time() > 2);
    }
    // Only the pause counts, not the return, so one trip away gives 1000. A kill gives no pause,
    // which is why that case ends with 7.
    void OnApplicationPause(bool paused) override { Add(paused ? 1000 : 0); }
};

// Positions matter to the scripts. AddButton spans 0 to 200 across and 260 to 340 up, so a tap at
// 190 330 hits near its corner. The list shows -450 to -350, while Second lies at -570 to -470
// until a drag of 120 brings it up into view. Two labels read "Add", but only one sits on a
// button.
constexpr auto kScene = R"xml(
<Scene><Object name="Room"><Counter/>
  <Object name="Title" at="0 500"><Label text="Add"/></Object>
  <Object name="AddButton" at="100 300"><Widget size="200 80"/><Button onClick="Counter.Add(1)"/>
    <Object name="Text"><Label text="[ff0000]Add[-]"/></Object>
  </Object>
  <Object name="Broken" at="-200 300"><Widget size="80 80"/><Button onClick="Counter.Break"/></Object>
  <Object name="Buried"><Widget size="80 80"/><Button onClick="Counter.Add(5)"/></Object>
  <Object name="Lid"><Widget size="100 100"/><Collider/></Object>
  <Object name="Late" active="false" at="0 100"><Label text="At last"/></Object>
  <Object name="Faded" alpha="0"><Label text="Faded"/></Object>
  <Object name="List" at="0 -400"><Panel size="200 100"/><ScrollView/>
    <Object name="First"><Widget size="200 100"/><Button onClick="Counter.Add(7)"/></Object>
    <Object name="Second" at="0 -120"><Widget size="200 100"/></Object>
  </Object>
</Object></Scene>)xml";

class Script : public testing::Test {
protected:
    /// What the script printed, or why it failed.
    std::string Run(const std::string& lines, bool draws = false) {
        platform::WriteFile(folder.path() / "Scenes/Room.xml", kScene);
        playtest::Driver driver(
            {.device = {.assetOverrides = {folder.path()}, .realRenderer = draws}, .boot = [](engine::World& world) {
                 world.registry().Add<Counter>();
                 world.LoadScene("Room");
             }});
        std::istringstream script(lines);
        std::ostringstream output;
        try {
            RunScript(driver, script, "script", output);
        } catch (const playtest::Failure& failure) {
            // A failing script returns its reason alone; whatever it printed before is dropped.
            return failure.what();
        }
        return output.str();
    }

    platform::TemporaryFolder folder;
};

TEST_F(Script, InputReachesTheGame) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Room/AddButton", "1"},
        {"tap \"Add\"", "1"},
        {"tap 190 330", "1"},
        {"shake\nshake", "200"},
        {"away 60", "1000"},
        {"stop", "1000"},
        {"back\nstart", "1000"},
        {"tap First\nkill\nstart", "7"},
        {"kill\n# a comment\n\nset Count 41\nstart\ntap AddButton", "42"},
        {"expect hidden Second\ndrag 0 -420 0 -300 0.3\nexpect visible Second", ""},
        {"expect hidden \"At last\"\nuntil \"At last\" 3\nexpect hidden Faded\nexpect hidden Button", ""},
    };
    // A flag that was not set prints as an empty line, which is what the cases that only check
    // visibility expect.
    for (const auto& [lines, count] : cases)
        EXPECT_EQ(Run("start\n" + lines + "\nprint flag Count"), count + "\n") << lines;
}

TEST_F(Script, AFailureNamesItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Buried", "covered by Room/Lid"},
        {"tap Second", "not visible"},
        {"tap Broken", "Nowhere"},
        {"until Late 1", "did not show"},
        {"expect visible Late", "not visible"},
        {"expect hidden Title", "is visible"},
        {"expect record Absent 1", "no such record"},
        {"set Count 1", "is running"},
        {"start", "is running"},
        {"dance", "no command"},
        {"wait soon", "not a number"},
        {"wait -1", "backwards"},
        {"wait 1 2", "unexpected 2"},
        {"tap \"Add", "not closed"},
        {"device eu maybe", "on or off"},
        {"device version newer", "not a number"},
        {"device clock 2027-02-30 10:00:00", "date and time"},
        {"autoplay 5 Atlantis", "no region Atlantis"},
    };
    for (const auto& [line, reason] : cases) {
        // The tested line is the second because "start" precedes it, and the message must quote it
        // along with its number.
        EXPECT_THAT(Run("start\n" + line), AllOf(HasSubstr("script:2: " + line), HasSubstr(reason)));
    }
}

TEST_F(Script, ARecordIsStoredScrambledAndReadBackPlain) {
    // Quotes allow an empty key, and the value runs to the end of the line: its space and "#"
    // belong to it and begin no comment.
    EXPECT_EQ(Run("record \"\" 3/알 #\nexpect record \"\" 3/알 #\nprint record \"\""), "3/알 #\n");
    EXPECT_NE(Run("record Key 3/4\nprint flag Key"), "3/4\n");
    EXPECT_THAT(Run("record Key 3/4\nexpect record Key 3/5"), HasSubstr("the record is 3/4"));
}

TEST_F(Script, TheScreenIsPrintedAndShot) {
    // The folder does not exist yet and its name has a space, so the command must create it and
    // take the rest of the line as the path.
    const auto shot = folder.path() / "new folder/shot.png";
    // Left out are the covered button, the label not yet active, the one with alpha 0 and the list
    // entry out of view. Colour tags are stripped from the text.
    EXPECT_EQ(Run("start\nprint screen\nshot " + shot.string(), true),
              "label Room/Title \"Add\"\nlabel Room/AddButton/Text \"Add\"\n"
              "tap Room/AddButton at 100 300\ntap Room/Broken at -200 300\ntap Room/List/First at 0 -400\n");
    const platform::Image image = platform::LoadImage(shot).value();
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(720, 1280));
    // Red pixels can come only from the label tagged ff0000, so they show that the text was really
    // drawn.
    EXPECT_GT(std::ranges::count(image.pixels, 0xFF0000FF), 50);
}

}  // namespace
