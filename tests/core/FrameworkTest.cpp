/*
 * Checks the base that the game's managers and screens stand on: the two kinds of singleton, the
 * state machine, the sound manager, the black fade and the parsing of a version reply. The
 * Framework fixture registers the components, so that scenes and objects written as markup can
 * name them. Time moves only through Step and Wait, which lets the tests pin an event to a single
 * frame.
 */
#include "core/Components.h"
#include "core/FSM_Machine.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/FadeUIPopup.h"
#include "support/Stage.h"

using testing::ElementsAre;

namespace Some {

struct Manager : MonoSingleton<Manager> {
    int wakes = 0;
    void AwakeSelf() override { ++wakes; }
};

struct Service : Singleton<Service> {};

}  // namespace Some

namespace {

class Framework : public Stage {
protected:
    Framework() {
        RegisterCore(world.registry());
        world.registry().Add<Some::Manager>();
    }
};

TEST_F(Framework, ASceneHeldInstanceDiesWithItsSceneAndOneMadeOnDemandDoesNot) {
    // Two managers in one scene: the first becomes the instance, and the second never runs
    // AwakeSelf.
    Write("Scenes/Two", "<Scene><Object name='First'><Manager/></Object><Object><Manager/></Object></Scene>");
    world.LoadScene("Two");
    EXPECT_EQ(Some::Manager::instance().object().name, "First");
    EXPECT_EQ(world.root().child(1).GetComponent<Some::Manager>()->wakes, 0);

    world.LoadScene("EmptyScene");
    EXPECT_FALSE(Some::Manager::isCreated());
    // Nothing holds an instance now, so asking for one creates it. That one outlives the next
    // scene and keeps its place ahead of the manager named First.
    EXPECT_EQ(Some::Manager::instance().wakes, 1);
    world.LoadScene("Two");
    EXPECT_EQ(Some::Manager::instance().object().name, "Some.Manager");
}

TEST_F(Framework, AServiceSingletonNeverComesBack) {
    EXPECT_EQ(Some::Service::Instance()->object().name, "Some.Service (Singleton)");
    // Once destroyed, this kind answers with null and is not created again, unlike the manager
    // above.
    Some::Service::Instance()->object().DestroyImmediate();
    EXPECT_EQ(Some::Service::Instance(), nullptr);
}

using Journal = std::vector<std::string>;

struct NotingState : FSM_State<Journal, char> {
    explicit NotingState(char letter) : id(letter) {}
    char StateID() const override { return id; }
    // The brackets build a string first. A char added straight to a literal would move the pointer
    // instead of joining text.
    void BeginState(const std::string& previous) override { entity->push_back(id + (" begins" + previous)); }
    void EndState(const std::string&) override { entity->push_back(id + std::string(" ends")); }
    void DefferdChanged() override { entity->push_back(id + std::string(" yields")); }
    char id;
};

TEST_F(Framework, ADeferredChangeCountsFromItsFirstRequestAndSurvivesAnImmediateOne) {
    Journal journal;
    FSM_Machine<Journal, char> machine(journal, false);
    for (const char id : {'a', 'b', 'c'}) machine.RegisterState(std::make_unique<NotingState>(id));
    const auto run = [&](int frames) {
        // Each pass advances the clock by one frame before the machine looks at it.
        for (; frames > 0; --frames) Step(), machine.Update();
    };
    machine.ChangeState('a', 0);
    machine.ChangeState('b', 2);
    run(60);
    // Replaces b and its delay of 2 with c and a delay of 3, but the clock keeps running from the
    // request for b. At 60 frames a second c is due at frame 180, which is 60 + 119 + 1.
    machine.ChangeState('c', 3);
    machine.ChangeState('a', 0);
    run(119);
    // The three endings belong to the two deferred requests and the immediate change. State b
    // never begins.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a beginsNone", "a ends", "a ends", "a ends", "a begins"));
    run(1);
    EXPECT_THAT(journal, ElementsAre("a yields", "c begins"));
    EXPECT_THROW(machine.ChangeState('z', 0), std::out_of_range);
    EXPECT_THROW(machine.RegisterState(std::make_unique<NotingState>('a')), std::invalid_argument);
}

TEST_F(Framework, MusicChangesBehindItsFadeAndTheSwitchesSilence) {
    world.Instantiate("Prefabs/SoundManager", nullptr);
    SoundManager& sound = SoundManager::instance();
    sound.PreLoad();
    Step();
    // A second preload must not start the title music again, as the list of played music shows
    // below.
    sound.PreLoad();
    sound.StopBGM(0.2f);
    sound.SetBGM(BgmType::End_Explore);
    sound.PlayBGM(0.2f, false);
    Wait(0.3f);
    EXPECT_THAT(device.audio.playedMusic, ElementsAre("Title", "End_Explore"));
    EXPECT_TRUE(device.audio.IsMusicPlaying() && device.audio.musicVolume == 1 && !device.audio.musicLoops);

    sound.PlaySFX("Wheel");
    // Answers no for all the options, as if the player had switched the sounds off.
    world.Slot<SoundManager::Options>().isOn = [](OptionType) { return false; };
    sound.PlaySFX("Button");
    // Music is muted but keeps playing, whereas an effect is not started at all.
    sound.CheckBgmMute();
    EXPECT_THAT(device.audio.playedEffects, ElementsAre("Wheel"));
    EXPECT_TRUE(device.audio.musicMuted && device.audio.IsMusicPlaying());
}

TEST_F(Framework, AFadeRisesAndFallsEachInItsTime) {
    auto& fade =
        *Build("<Object><FadeUIPopup/><Object name='Img'><Sprite/></Object></Object>").GetComponent<FadeUIPopup>();
    fade.FadeBlack(0.5f);
    // Rising takes the half second given, and falling takes the same again, so the next 0.6
    // seconds cover it with a little to spare.
    Wait(0.5f);
    EXPECT_NEAR(fade.fadeImg->color.a, 1, 0.05);
    Wait(0.6f);
    EXPECT_LE(fade.fadeImg->color.a, 0);
}

TEST(VersionReply, OnlyAWholeNumberCounts) {
    EXPECT_EQ(ParseVersionReply(R"({"Note": 1, "Version": 100907})")->Version, 100907);
    // Covers an empty reply, text that is not JSON, an array, a string, a fraction, a number too
    // large for 32 bits and an object that is never closed.
    for (const char* reply : {"", "Version", "[\"Version\"]", R"({"Version": "7"})", R"({"Version": 1.5})",
                              R"({"Version": 99999999999})", R"({"Version": 1)"}) {
        EXPECT_FALSE(ParseVersionReply(reply)) << reply;
    }
}

}  // namespace
