/*
 * Drives buttons, lists, grids, sliders, text fields and labels with simulated input and checks
 * where they end up and what they report. Each tap that a button accepts is added by name to one
 * list, so a test sees both the order of taps and those that were refused. Layouts and scrolling
 * settle over frames, so the tests step or wait before they read positions.
 */
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = platform::Event::Type;

namespace {

class Widgets : public Stage {
protected:
    // Connects only to the buttons present at the time of the call, so it must follow the build.
    void RecordTaps(GameObject& root) {
        for (Button* button : root.GetComponentsInChildren<Button>()) {
            button->onClick.Connect([this, button] { taps.push_back(button->object().name); });
        }
    }

    /// Ten rows of 100 in a view of 300.
    ScrollView& BuildList() {
        std::string rows;
        for (char name = '0'; name <= '9'; ++name) {
            rows += std::string("<Object name='") + name + "'><Widget size='200 100'/><Button/></Object>";
        }
        // The first row is centred at 100 and reaches up to 150, the top edge of the panel. The
        // ten rows are 1000 high, which leaves 700 to scroll.
        GameObject& list = Build("<Object><Panel size='200 300'/><ScrollView/><Object at='0 100'><Grid perLine='1'/>" +
                                 rows + "</Object></Object>");
        RecordTaps(list);
        Step();
        return *list.GetComponent<ScrollView>();
    }

    std::vector<std::string> taps;
};

TEST_F(Widgets, ATapGoesToTheFrontmostColliderAndMustEndOnIt) {
    RecordTaps(Build(R"(<Object>
        <Object name="Deep" depth="1" at="200 0"><Button size="50"/></Object>
        <Object name="Back" layer="9"><Button size="600"/></Object>
        <Object name="Front"><Button size="100"/></Object>
        <Object name="Disabled" at="0 200"><Button size="100" interactable="false"/></Object></Object>)"));
    // In turn: Front covers Back as the later sibling; Deep wins by its depth though it comes
    // first; Disabled swallows the tap without passing it to Back; only Back reaches the last
    // point.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{200, 0}, Vec2{0, 200}, Vec2{-200, 0}}) Tap(point);
    Press({0, 0});
    Release({-200, 0});
    EXPECT_THAT(taps, ElementsAre("Front", "Deep", "Back"));
    // Asked for layer 9 alone, the ray passes through Front, which lies on another layer.
    EXPECT_EQ(world.input().Raycast({0, 0}, 9)->object().name, "Back");
}

TEST_F(Widgets, ATapWithinOneFrameIsStillSeenInBothPhases) {
    // Both events arrive before a frame runs. The release has to be held back for a second frame,
    // or the press would go unseen.
    world.HandleEvent({Type::PointerDown});
    world.HandleEvent({Type::PointerUp});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::None}) {
        Step();
        EXPECT_EQ(world.input().touchPhase(), phase);
    }
}

TEST_F(Widgets, ADragOnACellScrollsAndGlidesWithoutTappingIt) {
    ScrollView& list = BuildList();
    Tap({0, -200});  // Row 3 is there, but clipped away.
    Press({0, 0});
    for (const float y : {20.0f, 40.0f, 60.0f}) MoveTo({0, y});
    Release({0, 60});
    const float released = list.object().position.y;
    Wait(4);
    // The list glides on by more than 50 after the finger has left, and is at rest within the 4
    // seconds.
    EXPECT_GT(list.object().position.y, released + 50);
    EXPECT_FALSE(list.isMoving());
    list.SetDragAmount(0, 1, true);
    // Scrolled to its end by 700, the list has row 9 at 100 - 900 + 700 = -100. It is the sole tap
    // recorded, so neither the clipped row nor the dragged one counted.
    Tap({0, -100});
    EXPECT_THAT(taps, ElementsAre("9"));
}

TEST_F(Widgets, AListSpringsBackFromEitherEnd) {
    ScrollView& list = BuildList();
    Press({0, 100});
    MoveTo({0, -100});
    EXPECT_LT(list.object().position.y, 0);
    Release({0, -100});
    Wait(2);
    EXPECT_NEAR(list.object().position.y, 0, 0.01);
    // Turns the wheel far past the end, from which the list comes to rest at 1000 - 300 = 700.
    world.HandleEvent({.type = Type::Wheel, .x = 360, .y = 640, .wheel = -20});
    Wait(3);
    EXPECT_NEAR(list.object().position.y, 700, 0.01);
}

TEST_F(Widgets, GridPivotsPlaceTheFirstCell) {
    // Four cells, three to a line, make three columns and two rows of 10 by 20. Centred, the first
    // cell is one column left and half a row up. From the bottom right it is two columns and one
    // row away, or one column and two rows when lines run downwards.
    const std::pair<std::string, Vec2> cases[] = {{"pivot='top-left'", {0, 0}},
                                                  {"pivot='center'", {-10, 10}},
                                                  {"pivot='bottom-right'", {-20, 20}},
                                                  {"pivot='bottom-right' arrangement='vertical'", {-10, 40}}};
    for (const auto& [settings, first] : cases) {
        GameObject& grid = Build("<Object><Grid cell='10 20' perLine='3' " + settings +
                                 "/><Object/><Object/><Object/><Object/></Object>");
        Step();
        EXPECT_EQ(grid.child(0).position, first) << settings;
    }
}

TEST_F(Widgets, TogglesSlidersAndFieldsFollowTheFinger) {
    GameObject& form = Build(R"(<Object>
        <Object at="0 200"><Toggle size="80" mark="Tick"/><Object name="Tick"/></Object>
        <Object><Widget size="200 40"/><Slider/></Object>
        <Object at="0 -200"><TextInput size="80" limit="2"/></Object></Object>)");
    Tap({0, 200});
    EXPECT_TRUE(form.child(0).child(0).activeSelf());
    Press({-90, 0});
    // The finger leaves the slider upwards but still moves it: 50 lies 150 along a width of 200,
    // hence 0.75.
    MoveTo({50, 300});
    Release({50, 300});
    EXPECT_EQ(form.GetComponentInChildren<Slider>()->value(), 0.75f);
    Tap({0, -200});
    // The limit counts characters, not bytes: the Korean one takes three bytes in UTF-8 and still
    // fits, and "b" is refused as the third.
    for (const char* text : {"a", "한", "b"}) world.HandleEvent({.type = Type::Text, .text = text});
    Step();
    EXPECT_EQ(form.GetComponentInChildren<TextInput>()->value(), "a한");
    world.HandleEvent({Type::Backspace});
    Step();
    EXPECT_EQ(form.GetComponentInChildren<TextInput>()->value(), "a");
}

TEST(Markup, TagsAreReadAndBrokenOnesStayText) {
    EXPECT_EQ(StripMarkup("<sprite=2><size=45><sub>x30</sub></size> [FF0000]a[-]<b>b"), "x30 ab");
    for (const char* broken : {"[GG0000]a", "a<size=>", "<size=-4>", "<sprite=1", "[", "1 < 2 > 0", "<size=0>"}) {
        EXPECT_EQ(StripMarkup(broken), broken);
    }
    // Colours nest: the first [-] returns c to the red of a, and the second leaves d with none.
    const std::vector<Letter> letters = ParseMarkup("[FF0000]a[00FF00]b[-]c[-]d");
    EXPECT_TRUE(letters[2].color == Color::Hex(0xff0000) && !letters[3].color);
}

TEST_F(Widgets, LabelsWrapByWordShrinkAndReportWhatCannotFit) {
    Label& label = *Build("<Object name='L'><Label size='130 70' fontSize='30'/></Object>").GetComponent<Label>();
    for (const char* text : {"green eggs", "초록색 몬스터"}) {
        label.SetText(text);
        EXPECT_EQ(label.lineCount(), 2) << text;
        EXPECT_LT(label.printedSize().x, 100) << text;
    }
    label.SetText("Transcend");
    // A single word cannot wrap, so it is shrunk to the width of 130, with 1 allowed over.
    EXPECT_TRUE(label.lineCount() == 1 && label.printedSize().x <= 131);
    label.SetText("far too many words to fit into so small a box \U0001F95A");
    Step();
    EXPECT_THAT(world.TakeMisses(), ElementsAre(HasSubstr("no glyph for U+1F95A"), HasSubstr("overflows")));
}

}  // namespace
