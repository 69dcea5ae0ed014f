/*
 * Checks when routines resume, what freezes them and what ends them. Host supplies the routine
 * bodies, which append to its log as they pass each wait; a test starts one with startRoutine,
 * moves time with step or runFor, and reads from the log how far it got.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {
struct Host : Behaviour {
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits() {
        log.push_back("start");
        co_await WaitFrame{};
        log.push_back("frame");
        co_await WaitSeconds{1.0f};
        log.push_back("seconds");
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        // Awaiting another routine runs it to its end first, so "child" is logged before "after
        // child".
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        co_await WaitSeconds{0.5f};
        log.push_back("child");
    }
    Routine RealTime() {
        co_await WaitRealSeconds{0.5f};
        log.push_back("real");
    }
    Routine Forever() {
        for (;;) {
            co_await WaitFrame{};
            log.push_back("tick");
        }
    }
};
}  // namespace

TEST(Routines, EachWaitKindInOrder) {
    TestWorld w;
    Host& h = w.make().addComponent<Host>();
    h.startRoutine(h.Waits());
    EXPECT_EQ(h.log, (std::vector<std::string>{"start"})) << "runs to its first wait at once";
    w.step();
    EXPECT_EQ(h.log.back(), "start") << "a frame wait resumes in a later frame";
    w.step();
    EXPECT_EQ(h.log.back(), "frame");
    // Stops short of the one second wait; the 0.2 after it brings the total to 1.1 and passes it.
    w.runFor(0.9f);
    EXPECT_EQ(h.log.back(), "frame");
    w.runFor(0.2f);
    EXPECT_EQ(h.log.back(), "seconds");
    // Time alone does not end this wait: the flag is still false.
    w.runFor(1.0f);
    EXPECT_EQ(h.log.back(), "seconds");
    h.flag = true;
    w.step();
    EXPECT_EQ(h.log.back(), "until");
    w.runFor(0.6f);
    EXPECT_EQ(h.log,
              (std::vector<std::string>{"start", "frame", "seconds", "until", "child", "after child"}));
}

TEST(Routines, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    TestWorld w;
    Host& h = w.make().addComponent<Host>();
    h.startRoutine(h.Child());
    h.startRoutine(h.RealTime());
    w->clock().setTimeScale(0);
    w.runFor(1.0f);
    EXPECT_EQ(h.log, (std::vector<std::string>{"real"}));
    w->clock().setTimeScale(1);
    // The half second of Child starts counting only now, as the frozen second before added nothing
    // to it.
    w.runFor(0.6f);
    EXPECT_EQ(h.log.back(), "child");
}

TEST(Routines, StopByHandleOnDeactivationAndOnDestroy) {
    TestWorld w;
    GameObject& go = w.make();
    Host& h = go.addComponent<Host>();
    RoutineHandle handle = h.startRoutine(h.Forever());
    w.step(3);
    // Three steps give two ticks, because the first step does not yet resume a wait begun before
    // it.
    EXPECT_EQ(h.log.size(), 2u);
    handle.stop();
    w.step(2);
    EXPECT_EQ(h.log.size(), 2u);
    EXPECT_FALSE(handle.running());

    RoutineHandle second = h.startRoutine(h.Forever());
    go.setActive(false);
    // Activating the object again does not bring the stopped routine back, so the log stays at two
    // entries.
    go.setActive(true);
    w.step(3);
    EXPECT_EQ(h.log.size(), 2u) << "deactivation stops every routine of the object";
    EXPECT_FALSE(second.running());

    RoutineHandle third = h.startRoutine(h.Forever());
    EXPECT_TRUE(third.running());
    w->destroy(go);
    w.step(3);
    EXPECT_FALSE(third.running());
    // The world must also let go of the routine, not just report it as stopped.
    EXPECT_EQ(w->routines().size(), 0u);
}

TEST(Routines, InactiveObjectStartsNothing) {
    TestWorld w;
    GameObject& go = w.make("off", nullptr, false);
    Host& h = go.addComponent<Host>();
    EXPECT_FALSE(h.startRoutine(h.Forever()));
    EXPECT_TRUE(h.log.empty());
}
