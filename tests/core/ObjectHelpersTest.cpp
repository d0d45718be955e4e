/*
 * Runs the object helpers against a small tree that the fixture builds anew for each test: House,
 * holding a hidden Attic with a Lamp inside and a second, visible Lamp. Lookups, parenting, prefab
 * batches and destruction are judged by what they leave in that tree, while a target that cannot
 * be found shows up as a miss recorded by the world. Tests that expect misses take them out with
 * TakeMisses and compare their text. Several tests address the tree by position, so child 0 must
 * stay the Attic and child 1 the visible Lamp.
 */
#include "core/GUtil.h"
#include "core/Placeholders.h"
#include "core/helpers/Chance.h"
#include "core/helpers/Diagnostics.h"
#include "core/helpers/WidgetSetters.h"
#include "platform/Event.h"
#include "support/Stage.h"

namespace {

using namespace GUtil;
using engine::Label;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ObjectHelpers : public Stage {
protected:
    // Both Lamps share a name, so only the label text tells which one a lookup reached: "old"
    // comes first depth first but is hidden, "new" comes later but is shown.
    GameObject& house = Build(R"(
        <Object name="House" at="100 0" scale="2" rotation="90" layer="9">
          <Object name="Attic" active="false"><Object name="Lamp"><Label text="old"/></Object></Object>
          <Object name="Lamp"><Label text="new"/></Object>
        </Object>)");
};

TEST_F(ObjectHelpers, LookUpsGoDepthFirstButPreferWhatIsShownAcrossTheWorld) {
    EXPECT_EQ(GetChild<Label>(&house, "Attic/Lamp")->text(), "old");
    EXPECT_EQ(GetChildByName<Label>(&house, "Lamp")->text(), "old");
    EXPECT_EQ(GetChild<Label>(&house, false)->text(), "new");
    // Hidden objects are allowed here, yet the shown Lamp wins over the hidden one that a plain
    // depth-first walk would meet first.
    EXPECT_EQ(TryGlobalFindByName<Label>("Lamp", true)->text(), "new");
    EXPECT_EQ(TryGlobalFindByName("Attic", false), nullptr);

    GameObject& shed = Build(R"(<Object name="Shed" active="false"/>)");
    EXPECT_EQ(TryGlobalFindByName("Attic", true), &house.child(0));
    EXPECT_EQ(TryGlobalFindByName("Shed", true), &shed);
}

TEST_F(ObjectHelpers, AMissingTargetIsReportedUnlessOnlyTried) {
    GameObject* const missing = nullptr;
    TrySetActive(missing, true);
    EXPECT_FALSE(TryGetChild(&house, "Cellar"));
    EXPECT_THAT(world.misses(), IsEmpty());

    EXPECT_FALSE(GetChild(&house, ""));
    EXPECT_FALSE(GetChild(missing, "A"));
    SetActive(missing, true);
    // Attic exists but carries no Label itself, and the one on the Lamp below it does not count,
    // so the miss quotes the text that could not be set.
    SetUILabelText(&house, "Attic", "hello");
    EXPECT_THAT(world.TakeMisses(), ElementsAre("======(!) NO OBJ : obj(House), ", EndsWith("obj(null), A"),
                                                EndsWith("obj(null), no_name"), EndsWith("obj(No Label Obj), hello")));
}

TEST_F(ObjectHelpers, ABatchIsMadeWholeOrNotAtAll) {
    Write("Box", R"(<Object name="Box" at="5 5" scale="3"><NewBehaviourScript/></Object>)");
    world.registry().Add<NewBehaviourScript>();
    std::vector<std::string> filled;
    // Rows are named by their index in the batch, not by the values 7 and 8.
    const auto rows = FillItemUIObj<NewBehaviourScript>(
        "Box", &house, [&](GameObject& row, auto&, int) { filled.push_back(row.name); }, std::array{7, 8}, true);
    EXPECT_THAT(filled, ElementsAre("Box_00", "Box_01"));
    EXPECT_EQ(rows.at(1)->object().position, engine::Vec2());
    EXPECT_EQ(rows.at(1)->object().scale, engine::Vec2(3, 3));

    // The prefab has no Label, so the whole batch of three is given up; a copy left behind would
    // raise the child count checked below.
    EXPECT_THAT(NewPrefabGameObj<Label>("Box", &house, 3), IsEmpty());
    EXPECT_FALSE(NewPrefabGameObj("Nothing", &house));
    EXPECT_EQ(house.childCount(), 2);
    EXPECT_THAT(world.TakeMisses(), testing::Contains(EndsWith("NewPrefabGameObj(Box, 3) => Type Label)")));
}

TEST_F(ObjectHelpers, ParentingKeepsEitherTheLocalOrTheScreenPlacement) {
    GameObject& guest = Build(
        R"(<Object name="Guest" at="10 20" rotation="30" mirrored="true"><Object name="Hat" at="7 9"/></Object>)");
    // Hat lies off Guest's origin, so a wrong rotation, scale or mirroring of Guest moves it even
    // where Guest's own position is right.
    GameObject& hat = guest.child(0);
    const engine::Vec2 before = hat.worldPosition();
    TrSetParentOnly(&guest, &house);
    EXPECT_LT(Distance(hat.worldPosition(), before), 0.001);
    EXPECT_EQ(hat.layer, engine::kUiLayer);

    const engine::Vec2 local = guest.position;
    // Unlike the call above, this keeps the local numbers, and it hands layer 9 down to Hat as
    // well.
    SetParent(&guest, &house.child(1));
    EXPECT_EQ(guest.position, local);
    EXPECT_EQ(hat.layer, 9);
}

TEST_F(ObjectHelpers, DestroyingScriptsSparesWidgetsAndDestroyingAListWaitsForTheFrame) {
    GameObject& lamp = house.child(1);
    EXPECT_EQ(AddComponent<NewBehaviourScript>(&lamp), AddComponent<NewBehaviourScript>(&lamp));
    DestoryScript(&lamp);
    EXPECT_FALSE(lamp.GetComponent<NewBehaviourScript>());

    std::vector<engine::Ref<Label>> labels = {lamp.GetComponent<Label>(), nullptr};
    // The null entry is passed over; the Lamp itself goes with its label, but is still counted
    // until the next Step.
    SafeDestroyList(labels);
    EXPECT_EQ(house.childCount(), 2);
    world.Step();
    EXPECT_EQ(house.childCount(), 1);
}

TEST_F(ObjectHelpers, ADisabledButtonGreysEveryLabel) {
    auto& button = house.AddComponent<engine::Button>();
    SetUIButtonEnable(&button, false, "", false);
    EXPECT_FALSE(button.interactable());
    for (const Label* label : house.GetComponentsInChildren<Label>()) EXPECT_EQ(label->color, COL_GRAY);
}

TEST_F(ObjectHelpers, AShuffleKeepsEveryNumberAndDrawsNothingFromTheRules) {
    // The forced draw must still be waiting after the shuffle: Rand turns the 1 into 999, the
    // largest value below its bound.
    world.random().Force({1});
    std::vector<int> numbers = ShuffleNumList(30);
    EXPECT_FALSE(std::ranges::is_sorted(numbers));
    std::ranges::sort(numbers);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(numbers[i], i);
    EXPECT_EQ(Rand(0, 1000), 999);
}

TEST_F(ObjectHelpers, TestKeysAddUpForOneFrame) {
    using enum platform::Event::Type;
    // Shift and x are still held when 7, 2 and w are released; one Step makes them readable and
    // the next forgets them, which gives -1.
    for (const char32_t key : {platform::kLeftShiftKey, U'x'}) world.HandleEvent({.type = KeyDown, .key = key});
    for (const char32_t key : {U'7', U'2', U'w'}) world.HandleEvent({.type = KeyUp, .key = key});
    world.Step();
    EXPECT_EQ(GetTestInput(), 47);
    EXPECT_EQ(GetTestInput2(), 42);
    EXPECT_TRUE(GetTestKey(U'w'));
    world.Step();
    EXPECT_EQ(GetTestInput(), -1);

    // The name is TestBody because GoogleTest puts the body of a test into a method called that.
    EXPECT_EQ(DescribeCall(GetCurrentFuncName(), 1, "a", nullptr, &house), "TestBody(1, a, null, House)");
}

}  // namespace
