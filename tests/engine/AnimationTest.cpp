/*
 * Steps a staged world through time and checks where tweens, clips, particles and skeleton parts
 * have got to. Wait moves the time on, so each expected value belongs to the sum of the waits
 * before it.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Animation = Stage;

TEST_F(Animation, TweensRunInSequenceFromWhereTheLastEnded) {
    GameObject& object = Build("<Object><Widget/></Object>");
    Component& owner = *object.widget();
    const Tween up = tween::MoveY(owner, object, 10, 0.5f).SetDelay(0.5f).SetSnapping();
    // The start value must be read when this tween begins, at 1 second and y 10; read now, it
    // would be 0 and nothing would move.
    tween::MoveY(owner, object, 0, 1).SetEase(Ease::Linear).After(up);
    Wait(0.75f);
    // Halfway through its run a linear tween would be at 5; the default ease is further on, and
    // snapping makes the value whole.
    EXPECT_EQ(object.position.y, 8);
    Wait(0.75f);
    EXPECT_NEAR(object.position.y, 5, 0.01);
}

TEST_F(Animation, TweensCompleteInOrderAlsoWhileHiddenButNotAfterTheirOwner) {
    Component& hidden = *Build("<Object active='false'><Widget/></Object>").widget();
    Component& doomed = *Build("<Object><Widget/></Object>").widget();
    std::vector<int> completed;
    for (int index = 0; Component * owner : {&hidden, &doomed, &hidden, &hidden}) {
        const Tween wait = tween::Wait(*owner, 0.2f).OnComplete([&completed, index] { completed.push_back(index); });
        // The index was captured before it is raised, so the tween killed is number 2. Number 1
        // loses its owner below, and 0 and 3 remain although their object is hidden.
        if (index++ == 2) wait.Kill();
    }
    doomed.object().Destroy();
    Wait(0.2f);
    EXPECT_THAT(completed, ElementsAre(0, 3));
}

TEST_F(Animation, EffectsRestartWhenTheirObjectIsShownAgain) {
    GameObject& effect = Build(R"(<Object><Particles sprite="sparkle" life="1"/><Object name="Part" at="5 0"/>
        <Animator><Clip name="Go" length="1"><Curve target="Part" property="x" keys="0 0, 1 60" ease="linear"/></Clip></Animator>
        </Object>)");
    Wait(2);
    // The curve adds to the Part's own place: 5 + 60 = 65 at the end, and 5 + 30 = 35 half a
    // second after the restart.
    EXPECT_EQ(effect.child(0).worldPosition().x, 65);
    EXPECT_FALSE(effect.GetComponent<Particles>()->playing());
    effect.Restart();
    Wait(0.5f);
    EXPECT_NEAR(effect.child(0).worldPosition().x, 35, 0.01);
    EXPECT_TRUE(effect.GetComponent<Particles>()->playing());
}

TEST_F(Animation, PartsCarryTheirChildrenAndTracksAddUp) {
    Write("Moves", R"(<Clips><Clip name="Idle"><Curve target="ar*" property="rotation" keys="0 90"/></Clip>
                             <Clip name="Hit"><Curve target="root" property="x" keys="0 7"/></Clip></Clips>)");
    // The hand is listed before the arm it hangs on, so parents must be resolved whatever their
    // order, and the pattern ar* has to find the arm.
    Write("Figure", R"(<Skeleton image="white" clips="Moves" bounds="0 0 1 1">
        <Part name="hand" parent="arm" pivot="356 380" rect="0 0 1 1"/><Part name="arm" pivot="256 380" rect="0 0 1 1"/>
        </Skeleton>)");
    Skeleton& figure = *Build("<Object><Skeleton data='Figure' play='Idle'/></Object>").GetComponent<Skeleton>();
    const auto hand = [&] { return figure.PartTransforms()[0] * Vec2{100, 100}; };
    figure.SetAnimation(0, "Hit", false);
    figure.SetAnimation(1, "Idle", true);
    EXPECT_LT(Distance(hand(), {7, 200}), 0.01);
    Wait(1.5f);
    // Hit was played without looping, so its shift of 7 is gone by now, while the looping Idle
    // still turns the arm and carries the hand along.
    EXPECT_LT(Distance(hand(), {0, 200}), 0.01);
}

TEST_F(Animation, ASkeletonThatHangsOnItselfNamesItsLine) {
    Write("Moves", "<Clips/>");
    Write("Knot",
          "<Skeleton image='white' clips='Moves' bounds='0 0 1 1'><Part name='a' parent='b' rect='0 0 1 1'/>\n"
          "<Part name='b' parent='a' rect='0 0 1 1'/></Skeleton>");
    Build("<Object><Skeleton data='Knot'/></Object>");
    EXPECT_THAT(world.TakeMisses(), ElementsAre(HasSubstr("Knot.xml:2: the part hangs on itself")));
}

}  // namespace
