/*
 * Runs small scenes written as XML and checks the order of component hooks, scene loads, routines,
 * prefabs, saves and drawing. A probe component writes its hooks, under its object's name, into a
 * journal kept by the world. Reading the journal through the fixture also empties it, so a test
 * sees just what happened since its last reading. The drawing tests compare the engine's
 * placements with a plain walk of the tree or with an order worked out by hand.
 */
#include <random>

#include "engine/anim/Tween.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Label.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Journal = std::vector<std::string>;

/// Writes down every hook that it gets, and runs `deed` when asked.
class Probe : public Component {
public:
    std::function<void()> deed = [] {};

    // Gives the method the name by which scene text calls it, as in onClick="Probe.Do".
    static void Declare(Handlers<Probe>& handlers) { handlers.Add("Do", &Probe::Do); }
    void Do() { deed(); }
    // The journal belongs to the world, not to the probe, so that notes such as "destroy" can be
    // read after the probe is gone.
    void Note(const std::string& what) const { world().Slot<Journal>().push_back(object().name + " " + what); }

    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The first wait moves the deed into a later frame, where it runs from inside the resumed
    // routine. The last note is written only if the routine outlives the deed.
    Routine DoLater() {
        co_await NextFrame();
        Do();
        co_await NextFrame();
        Note("went on");
    }
    Routine Inner() { co_await Seconds(0.1f); }
    // A coroutine keeps reference parameters as references, so the caller's gate and list must
    // live until the routine ends.
    Routine Waits(const bool& gate, std::vector<int>& frames) {
        frames.push_back(world().frameCount());
        co_await Inner();
        frames.push_back(world().frameCount());
        co_await Frames(3);
        frames.push_back(world().frameCount());
        co_await Until([&gate] { return gate; });
        frames.push_back(world().frameCount());
    }
};

class Scene : public Stage {
protected:
    // The probe must be registered before a test builds any scene text that contains a <Probe/>
    // element.
    Scene() { world.registry().Add<Probe>(); }
    Journal Heard() { return std::exchange(world.Slot<Journal>(), {}); }
    Probe& NewProbe() { return *Build(R"(<Object name="A"><Probe/></Object>)").GetComponent<Probe>(); }
};

// An object's own components wake before those of its children, even when the child is written
// first, as B is here. Start waits for the next frame, while C wakes and is enabled inside
// SetActive itself. Restart only disables and enables again, with no second wake or start.
TEST_F(Scene, ComponentsWakeInFileOrderAndHiddenOnesWhenFirstShown) {
    GameObject& a = Build(R"(<Object name="A"><Object name="B"><Probe/></Object><Probe/>
                               <Object name="C" active="false"><Probe/></Object></Object>)");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("A wake", "A enable", "B wake", "B enable", "A start", "B start"));
    a.Find("C")->SetActive(true);
    a.Find("B")->Restart();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("C wake", "C enable", "B disable", "B enable", "C start"));
}

TEST_F(Scene, QuittingGoesToTheBackgroundFirst) {
    NewProbe();
    // Drops the notes from building the probe, so that only those of quitting are compared.
    Heard();
    world.Quit();
    EXPECT_THAT(Heard(), ElementsAre("A pause", "A quit", "A disable", "A destroy"));
}

TEST_F(Scene, OnlyPersistentTopLevelObjectsOutliveASceneLoad) {
    Write("Scenes/Next", R"(<Scene><Object name="New"/></Scene>)");
    const Ref<GameObject> kept = &Build("<Object/>");
    const Ref<GameObject> nested = &Build("<Object><Object/></Object>").child(0);
    kept->MakePersistent();
    // This has no lasting effect: the object is not at the top level and goes with its parent when
    // the scene is replaced.
    nested->MakePersistent();
    const auto load = world.LoadSceneAsync("Next");
    EXPECT_FALSE(load->isDone);
    Step();
    EXPECT_TRUE(load->isDone && kept && !nested && world.root().Find("New"));
    // The reference turned empty when its object went, and reaching through an empty one throws.
    EXPECT_THROW(nested->SetActive(false), std::logic_error);
}

TEST_F(Scene, RoutinesWaitExactlyAsLongAsTheyAsk) {
    bool gate = false;
    std::vector<int> frames;
    Probe& probe = NewProbe();
    probe.StartRoutine(probe.Waits(gate, frames));
    Step(20);
    gate = true;
    Step(5);
    // The routine begins at once, in frame 0. A tenth of a second takes six of the stage's frames,
    // three more lead to 9, and the gate opened after frame 20 is first seen in 21.
    EXPECT_THAT(frames, ElementsAre(0, 6, 9, 21));
}

// Worth most under the sanitizers.
TEST_F(Scene, AComponentMayEndItselfFromInsideItsOwnCode) {
    Write("Scenes/Next", "<Scene/>");
    // Each of the five endings is run from each of the three places below: a button's handler, a
    // routine and a tween's completion.
    const std::function<void(Probe&)> endings[] = {
        [](Probe& self) { self.object().DestroyImmediate(); }, [](Probe& self) { self.object().Destroy(); },
        [](Probe& self) { self.SetActive(false); }, [](Probe& self) { self.world().LoadScene("Next"); },
        [](Probe& self) { self.object().RemoveComponent(self); }};
    const std::function<void(Probe&)> places[] = {
        [this](Probe&) { Tap({}); }, [](Probe& self) { self.StartRoutine(self.DoLater()); },
        [](Probe& self) { tween::Wait(self, 0).OnComplete([&self] { self.Do(); }); }};
    for (const auto& ending : endings) {
        for (const auto& place : places) {
            Probe& probe = *Build(R"(<Object name="A"><Probe/><Button size="99" onClick="Probe.Do"/></Object>)")
                                .GetComponent<Probe>();
            probe.deed = [&] {
                ending(probe);
                // The probe and its object are used once more after the ending, so both must stay
                // in memory until their own code has returned, even after DestroyImmediate.
                probe.Note("ended");
            };
            place(probe);
            // Four frames take DoLater past both of its waits, so a routine that wrongly survived
            // would have written "went on" by now.
            Step(4);
            EXPECT_THAT(Heard(),
                        testing::AllOf(testing::Contains("A ended"), testing::Not(testing::Contains("A went on"))));
            // An ending that only hides the object or removes the component leaves the object in
            // the tree, so it is cleared before the next pair.
            world.LoadScene("Next");
        }
    }
}

TEST_F(Scene, ListenersAndLateAnswersEndWithTheirOwner) {
    Probe& probe = NewProbe();
    Signal<int> signal;
    // The four values are distinct powers of two, so a wrong sum tells which call got through: 7
    // would mean that the signal still reached a dead owner.
    int sum = 0;
    signal.Connect(probe, [&](int value) { sum += value; });
    auto answer = probe.WhileAlive([&](int value) { sum += value; });
    signal.Emit(1);
    answer(2);
    probe.object().DestroyImmediate();
    signal.Emit(4);
    answer(8);
    EXPECT_EQ(sum, 3);
}

TEST_F(Scene, PrefabsTakeParametersStylesAndAmendments) {
    // Style b starts from a, so it has a's font size of 40 but its own 3 lines.
    Write("Styles",
          R"(<Styles><Style name="a" fontSize="40" lines="2"/><Style name="b" style="a" lines="3"/></Styles>)");
    Write("Sign", R"(<Prefab word="none"><Object name="Sign" at="1 1">
                       <Object name="Text"><Label style="b" text="{word} {0}"/></Object></Object></Prefab>)");
    // The word given here replaces the default "none", and the position replaces the prefab's 1 1.
    // The amendment finds the child by its old name, renames it and sets its font size over the
    // style's, while the style's 3 lines remain. {0} is not a parameter and stays in the text.
    GameObject& sign = Build(R"(<Use prefab="Sign" word="hello" at="5 6">
                                  <Set path="Text" name="Caption"><Label fontSize="20"/></Set><Object name="Extra"/></Use>)");
    const Label& label = *sign.Find("Caption")->GetComponent<Label>();
    EXPECT_EQ(label.text(), "hello {0}");
    EXPECT_EQ(label.style.fontSize, 20);
    EXPECT_EQ(label.style.maxLines, 3);
    EXPECT_TRUE(sign.position == Vec2(5, 6) && sign.Find("Extra"));
}

TEST_F(Scene, AMalformedPrefabNamesItsFileAndLineAndLeavesNothing) {
    Write("Loop", "<Object>\n<Use prefab='Loop'/></Object>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Object></Objekt>", "Bad0.xml:2: "},
        {"<Nonsense/>", "Bad1.xml:2: there is no component <Nonsense>"},
        {"<Object at='left'/>", "Bad2.xml:2: at=\"left\" should be"},
        {"<Label colour='#ffffff'/>", "Bad3.xml:2: <Label> has no attribute \"colour\""},
        {"<Button onClick='Probe.Undo'/>", "Bad4.xml:2: there is no handler Probe.Undo"},
        {"<Use prefab='Absent'/>", "Bad5.xml:2: there is no prefab"},
        {"<Toggle mark='Absent'/>", "Bad6.xml:2: mark="},
        {"<Use prefab='Loop'/>", "Loop.xml:2: the prefab Loop contains itself"}};
    for (int index = 0; const auto& [element, error] : cases) {
        const std::string path = "Bad" + std::to_string(index++);
        Write(path, std::string("<Object><Probe/>\n") + element + "</Object>");
        EXPECT_EQ(world.Instantiate(path, nullptr), nullptr);
        EXPECT_THAT(world.TakeMisses(), ElementsAre(HasSubstr(error)));
    }
    EXPECT_EQ(world.root().childCount(), 0);
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(Scene, EveryFrameEndsWithItsSavesCommitted) {
    Probe& probe = NewProbe();
    // This value is written during a frame and committed at its end. The 6 below is written
    // between frames, so it is lost when the process ends.
    probe.deed = [this] { device.store.SetInt("Gold", 5); };
    probe.StartRoutine(probe.DoLater());
    Step();
    device.store.SetInt("Gold", 6);
    device.EndProcess();
    EXPECT_EQ(device.store.GetInt("Gold"), 5);
}

}  // namespace

/// The objects that draw, in order, as a plain walk of the tree finds them.
std::vector<const GameObject*> WalkedOrder(const GameObject& root) {
    std::vector<std::pair<int, const GameObject*>> found;
    const auto walk = [&](const auto& self, const GameObject& parent, int inherited) -> void {
        for (const auto& child : parent.children()) {
            // A hidden object hides its whole subtree, so its children are not walked either.
            if (!child->activeSelf()) continue;
            // An object without a depth of its own takes that of the nearest ancestor that has
            // one, or 0 if there is none.
            const int depth = child->depth().value_or(inherited);
            if (!child->components().empty()) found.emplace_back(depth, child.get());
            self(self, *child, depth);
        }
    };
    walk(walk, root, 0);
    // Compares depths alone, and being stable keeps the walk's order among equals.
    std::ranges::stable_sort(found, {}, &std::pair<int, const GameObject*>::first);
    std::vector<const GameObject*> order;
    for (const auto& [depth, object] : found) order.push_back(object);
    return order;
}

// Drawing reads the parent's copy of each child's flag, and keeps the order in which it walked the tree for as long as
// nothing changes its shape, so every way of moving, hiding, removing or raising a child must reach both.
TEST_F(Scene, AParentsListOfItsChildrensFlagsFollowsEveryChangeToTheTree) {
    GameObject& top = Build(R"(<Object><Object active="false"/><Object><Object active="false"/></Object>
                                 <Object/></Object>)");
    std::vector<GameObject*> objects;
    top.Visit(true, [&](GameObject& object) { objects.push_back(&object); });
    // The fixed seed repeats the same changes on each run, so a reported change number can be
    // reached again.
    std::mt19937 random(7);
    const auto any = [&]() -> GameObject& { return *objects[random() % objects.size()]; };
    for (int change = 0; change < 400; ++change) {
        GameObject& object = any();
        switch (random() % 8) {
            case 0:
                object.SetActive(!object.activeSelf());
                break;
            case 1:
                objects.push_back(&object.AddChild("added"));
                objects.back()->AddComponent<Widget>();
                break;
            case 2:
                object.SetAsLastSibling();
                break;
            case 3: {
                GameObject& other = any();
                bool below = false;
                // Climbs from the new parent to the root. If the object is met on the way, the
                // move would put it inside its own subtree.
                for (const GameObject* above = &other; above; above = above->parent()) below |= above == &object;
                if (!below && &object != &top) object.SetParent(&other);
                break;
            }
            case 4:
                // One time in three the depth is taken away, so that the object inherits again.
                object.SetDepth(random() % 3 == 0 ? std::nullopt : std::optional<int>(int(random() % 3)));
                break;
            case 5:
                object.AddComponent<Widget>();
                break;
            case 6:
                if (!object.components().empty()) object.RemoveComponent(*object.components().front());
                break;
            default:
                // Only childless objects are destroyed. Destroying a parent would take its
                // children too and leave their dead pointers in the list.
                if (&object == &top || object.childCount() > 0) break;
                object.DestroyImmediate();
                std::erase(objects, &object);
        }
        for (const GameObject* parent : objects) {
            std::vector<bool> flags;
            for (const auto& child : parent->children()) flags.push_back(child->activeSelf());
            ASSERT_EQ(parent->childrenActive(), flags) << "after change " << change;
        }
        // Walked at once, then listed, then placed from the list.
        for (int frame = 0; frame < 3; ++frame) {
            // The tree is unchanged through these three frames, so a kept order must equal a fresh
            // walk each time.
            std::vector<const GameObject*> placed;
            for (const Placement& placement : PlaceTree(world)) placed.push_back(placement.object);
            ASSERT_EQ(placed, WalkedOrder(world.root())) << "after change " << change << ", frame " << frame;
        }
    }
}

// E is at -5; A, D and H at 0; G at 3; B, C and F at 120. C inherits its depth from B, while H
// states 0 and so leaves its parent's 3 and falls in after D.
TEST_F(Scene, ObjectsDrawByDepthAndAtOneDepthInTheTreesOrder) {
    // Depths are inherited; the order must be that of a stable sort however many depths there are.
    Build(R"(<Object name="A"><Widget/>
        <Object name="B" depth="120"><Widget/><Object name="C"><Widget/></Object></Object>
        <Object name="D"><Widget/></Object>
        <Object name="E" depth="-5"><Widget/></Object>
        <Object name="F" depth="120"><Widget/></Object>
        <Object name="G" depth="3"><Widget/><Object name="H" depth="0"><Widget/></Object></Object></Object>)");
    std::string order;
    for (const Placement& placement : PlaceTree(world)) order += placement.object->name;
    EXPECT_EQ(order, "EADHGBCF");
}
