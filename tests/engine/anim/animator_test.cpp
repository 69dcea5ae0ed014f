/*
 * Drives an Animator with small controllers built inside the tests and checks which state leads,
 * which clip events reach a Counter on the same object, and how root motion moves that object.
 * Control runs one way: a controller is filled with states and transitions, handed to
 * setController, parameters are changed, the TestWorld runs frames, and then currentState or the
 * counts are read. The expected counts come from clip lengths and event points, so changing a
 * clip's length or a run time means working out the numbers again.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

// Builds a shared, immutable clip with at most one event. The position is a fraction of the clip,
// not seconds: the default 0.5 fires at 0.5 s in a one-second clip and would fire at 0.25 s in a
// half-second one. With a null event name the clip sends nothing.
ClipPtr clip(float length, bool loop, const char* event = nullptr, float at = 0.5f) {
    Clip c{.length = length, .loop = loop};
    if (event) c.event(at, event);
    return std::make_shared<const Clip>(std::move(c));
}

// Tallies clip events by name. Other names are accepted but not counted, so a misspelt event shows
// up as a count that is too low, not as an error.
class Counter final : public Behaviour {
  public:
    bool OnMessage(std::string_view name) override {
        if (name == "DamgetoPlayer") ++bites;
        if (name == "weaponFire") ++shots;
        return true;
    }
    int bites = 0, shots = 0;
};

// Members are initialised in the order they are declared: the world has to exist before it makes
// the unit, and the unit before it takes components. Animator and Counter share one object, which
// is how the animator's events reach the counter.
class AnimatorTest : public ::testing::Test {
  protected:
    TestWorld w;
    GameObject& unit = w.make("unit");
    Animator& animator = unit.addComponent<Animator>();
    Counter& counter = unit.addComponent<Counter>();
};

// A soldier: "AnimCount" 5 walks, 10 stands and shoots, 20 is dead.
TEST_F(AnimatorTest, IntegerParameterPicksTheStateWithoutReenteringIt) {
    auto soldier = std::make_shared<AnimatorController>();
    // The first state listed is the one a new controller starts in. "AnimCount" has no value yet
    // and none of the conditions below holds, so Idle still leads after the first frame.
    soldier->states = {{"Idle", clip(1, true)},
                       {"Walk", clip(1, true)},
                       {"Shoot", clip(0.5f, true, "weaponFire", 0)},
                       {"Dead", clip(1, false)}};
    // With no .from, a transition can fire from whichever state leads. Its condition also goes on
    // holding while its own target leads, for example on each frame that "AnimCount" stays 10 in
    // Shoot, and that must not start the state over.
    soldier->transitions = {{.to = "Walk", .when = {equals("AnimCount", 5)}},
                            {.to = "Shoot", .when = {equals("AnimCount", 10)}, .fade = 0.1f},
                            {.to = "Dead", .when = {equals("AnimCount", 20)}}};
    animator.setController(soldier);
    w.step();
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setInteger("AnimCount", 5);
    w.step();
    EXPECT_EQ(animator.currentState(), "Walk");
    animator.setInteger("AnimCount", 10);
    // The half-second loop has its event at 0, so 0.9 s covers the passes starting at 0 and 0.5 s:
    // two shots, with the next due at 1.0 s. The 0.1 s fade is long over by then, so Walk weighs
    // exactly 0.
    w.runFor(0.9f);
    EXPECT_EQ(animator.currentState(), "Shoot");
    EXPECT_EQ(animator.weight("Walk"), 0.0f);
    EXPECT_EQ(counter.shots, 2) << "one shot per pass: the state was not restarted each frame";
    animator.setInteger("AnimCount", 20);
    // Shoot had reached about 0.9 s, so its next event would fall due 0.1 s into this run. The
    // count stays at 2 because Dead leads by then.
    w.runFor(0.5f);
    EXPECT_EQ(animator.currentState(), "Dead");
    EXPECT_EQ(counter.shots, 2) << "a state fading out sends no events";
}

// A turret weapon: the trigger "Fire" plays the shot once, then it returns to idle.
TEST_F(AnimatorTest, TriggerIsConsumedOnceAndCanRestartItsState) {
    auto weapon = std::make_shared<AnimatorController>();
    weapon->states = {{"Idle", clip(1, true)}, {"Fire", clip(0.3f, false, "weaponFire", 0)}};
    // The first transition has no .from, so it also applies while Fire itself leads, which is what
    // allows a restart. The second has no condition and waits only for the end of the 0.3 s clip.
    weapon->transitions = {{.to = "Fire", .when = {trigger("Fire")}, .fade = 0},
                           {.from = "Fire", .to = "Idle", .atEnd = true}};
    animator.setController(weapon);

    animator.setTrigger("Fire");
    // Setting a trigger twice before a frame is the same as setting it once: one transition uses
    // it up and one shot is counted.
    animator.setTrigger("Fire");
    w.step();
    EXPECT_EQ(animator.currentState(), "Fire");
    EXPECT_FALSE(animator.isTriggerSet("Fire"));
    w.runFor(0.2f);
    EXPECT_EQ(animator.currentState(), "Fire") << "waits for the end of the shot";
    // The frames so far add up to a little over 0.2 s of the 0.3 s shot; this run carries it past
    // the end, and the .atEnd transition leads back to Idle.
    w.runFor(0.3f);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(counter.shots, 1);

    animator.setTrigger("Fire");
    w.runFor(0.1f);
    animator.setTrigger("Fire");  // again during the shot: restarts it
    // The first shot had played only 0.1 s of its 0.3 s, so the third count can come only from the
    // clip starting again at its event at 0.
    w.runFor(0.1f);
    EXPECT_EQ(counter.shots, 3);
}

TEST_F(AnimatorTest, TriggerNoTransitionTestsStaysSet) {
    auto people = std::make_shared<AnimatorController>();
    people->states = {{"Walk", clip(1, true)}, {"Die", clip(1, false)}};
    people->transitions = {{.from = "Walk", .to = "Die", .when = {trigger("DieAnim")}}};
    animator.setController(people);
    // Die is played directly, so the only transition that tests the trigger, the one from Walk, is
    // not a candidate. Nothing uses the trigger up, and it stays set over five frames until
    // resetTrigger clears it.
    animator.play("Die");
    animator.setTrigger("DieAnim");
    w.step(5);
    EXPECT_TRUE(animator.isTriggerSet("DieAnim"));
    animator.resetTrigger("DieAnim");
    EXPECT_FALSE(animator.isTriggerSet("DieAnim"));
}

TEST_F(AnimatorTest, BoolsFloatsAndUnsetParameters) {
    auto robot = std::make_shared<AnimatorController>();
    robot->states = {{"Idle", clip(1, true)}, {"Move", clip(1, true)}, {"Dead", clip(1, false)}};
    // All conditions of a transition must hold together. "Dead2" is unset at first and reads as
    // false, so isFalse passes without anyone having set it; once it is true, Move is ruled out
    // and only Dead can fire, although "Forwards" is still 1.
    robot->transitions = {{.to = "Dead", .when = {isTrue("Dead2")}},
                          {.to = "Move", .when = {greater("Forwards", 0.5f), isFalse("Dead2")}}};
    animator.setController(robot);
    EXPECT_EQ(animator.getFloat("Forwards"), 0.0f);
    EXPECT_FALSE(animator.getBool("Dead2"));
    animator.setFloat("Forwards", 1);
    w.step();
    EXPECT_EQ(animator.currentState(), "Move");
    animator.setBool("Dead2", true);
    w.step();
    EXPECT_EQ(animator.currentState(), "Dead");
}

// Transitions are looked at again after any change of what they test: a parameter's value, or the leading
// state played directly while nothing held.
TEST_F(AnimatorTest, QuietFramesDoNotHideALaterChange) {
    auto robot = std::make_shared<AnimatorController>();
    robot->states = {{"Idle", clip(1, true)}, {"Walk", clip(1, true)}, {"Dead", clip(1, false)}};
    // "Forwards" is unset and reads 0, so less 0.5 holds from the start, but it counts only while
    // Walk leads. During the three quiet frames in Idle nothing can fire.
    robot->transitions = {{.from = "Walk", .to = "Idle", .when = {less("Forwards", 0.5f)}},
                          {.to = "Dead", .when = {trigger("Dead2")}}};
    animator.setController(robot);
    w.step(3);
    animator.setFloat("Forwards", 0);  // the same value: nothing to look at
    animator.play("Walk");
    w.step();
    EXPECT_EQ(animator.currentState(), "Idle") << "from Walk, Forwards 0 leads back at once";
    animator.setFloat("Forwards", 1);
    // With "Forwards" at 1 the way back to Idle is closed, so Walk stays. The later 0.25 drops
    // below 0.5 and opens it again.
    animator.play("Walk");
    w.step(3);
    EXPECT_EQ(animator.currentState(), "Walk");
    animator.setFloat("Forwards", 0.25f);
    w.step();
    EXPECT_EQ(animator.currentState(), "Idle");
    w.step(3);
    animator.setTrigger("Dead2");
    w.step();
    EXPECT_EQ(animator.currentState(), "Dead");
}

// A parameter set every frame (a pace) is looked at only when a condition on it turns; a turn is seen in the
// frame it happens, whichever of the conditions on the parameter it is.
TEST_F(AnimatorTest, AParameterCreepingOnTakesTheTransitionWhenAConditionTurns) {
    auto walker = std::make_shared<AnimatorController>();
    walker->states = {{"Walk", clip(1, true)}, {"Trot", clip(1, true)}, {"Run", clip(1, true)}};
    walker->transitions = {
        {.from = "Walk", .to = "Trot", .when = {greater("Pace", 1), less("Pace", 2)}, .fade = 0},
        {.from = "Trot", .to = "Run", .when = {greater("Pace", 3.2f)}, .fade = 0}};
    animator.setController(walker);
    struct Frame {
        float pace;
        const char* state;
    };
    // 2.5 turns only "greater 1", 1.5 only "less 2"; from Trot the pace creeps past 3.2.
    for (Frame f : {Frame{0.5f, "Walk"}, Frame{2.5f, "Walk"}, Frame{1.5f, "Trot"}, Frame{2.9f, "Trot"},
                    Frame{3.1f, "Trot"}, Frame{3.19f, "Trot"}, Frame{3.21f, "Run"}}) {
        // Of the steps in Trot, 2.9, 3.1 and 3.19 leave "greater 3.2" false and 3.21 turns it. An
        // animator that skipped small changes of value without checking the threshold would miss
        // that last step.
        animator.setFloat("Pace", f.pace);
        w.step();
        EXPECT_EQ(animator.currentState(), f.state) << f.pace;
    }
}

// Parameters outlive a controller; a transition from a state the new controller lacks never fires.
TEST_F(AnimatorTest, ANewControllerKeepsParametersAndLooksUpItsOwnStates) {
    auto runner = std::make_shared<AnimatorController>();
    runner->states = {{"Idle", clip(1, true)}, {"Run", clip(1, true)}};
    runner->transitions = {{.to = "Run", .when = {equals("Mode", 1)}}};
    animator.setController(runner);
    animator.setInteger("Mode", 1);
    w.step();
    ASSERT_EQ(animator.currentState(), "Run");

    auto sitter = std::make_shared<AnimatorController>();
    sitter->states = {{"Stand", clip(1, true)}, {"Sit", clip(1, true)}};
    // "Mode" is still 1 from the previous controller, so this condition holds from the first
    // frame. A .from name that is not found must not be treated like an omitted one: that would
    // mean any state, and Sit would lead at once.
    sitter->transitions = {{.from = "Run", .to = "Sit", .when = {equals("Mode", 1)}},
                           {.to = "Sit", .when = {equals("Mode", 2)}}};
    animator.setController(sitter);
    w.step(3);
    EXPECT_EQ(animator.currentState(), "Stand");
    animator.setInteger("Mode", 2);
    w.step();
    EXPECT_EQ(animator.currentState(), "Sit");
}

// A rival dinosaur bites from its attack clip; speed, the enabled flag and time scale govern playback.
TEST_F(AnimatorTest, EventsFollowSpeedAndStopWhenDisabled) {
    auto rival = std::make_shared<AnimatorController>();
    rival->states = {{"Attack", clip(1, true, "DamgetoPlayer")}};
    animator.setController(rival);
    // The event sits at half of a one-second loop, so two seconds pass it at 0.5 and 1.5 s. At
    // speed 2, one second holds two passes and brings the count to 4.
    w.runFor(2.0f);
    EXPECT_EQ(counter.bites, 2);
    animator.setSpeed(2);
    w.runFor(1.0f);
    EXPECT_EQ(counter.bites, 4);
    animator.setEnabled(false);
    w.runFor(1.0f);
    EXPECT_EQ(counter.bites, 4);
    animator.setEnabled(true);
    w->clock().setTimeScale(0);
    w.runFor(1.0f);
    EXPECT_EQ(counter.bites, 4);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
    Clip fall{.length = 1, .loop = false};
    // The curve gives the offset reached at fraction p, not a step per frame: 0 at the start, two
    // units back at the end.
    fall.rootMotion = [](float p) { return Vec3{0, 0, -2.0f * p}; };
    auto people = std::make_shared<AnimatorController>();
    people->states = {{"Die", std::make_shared<const Clip>(fall)}};
    // Turned 90 degrees about y, the object's own forward axis points along world +x, so a fall of
    // -2 in its own z must come out as -2 in world x.
    unit.transform().setEulerAngles({0, 90, 0});

    animator.setController(people);
    w.runFor(1.5f);
    EXPECT_EQ(unit.transform().position(), Vec3());

    animator.setApplyRootMotion(true);
    // The first run took the one-shot past its end at 1 s, so it is played afresh to have motion
    // left to apply. Running 1.5 s again overshoots the end and must still give -2, not -3.
    animator.play("Die");
    w.runFor(1.5f);
    Vec3 p = unit.transform().position();
    EXPECT_NEAR(p.x, -2.0f, 1e-3f) << "backwards in the object's own frame";
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace rexo
