/*
 * Checks calls scheduled by name on a behaviour: when they fire, what freezes or cancels them, and
 * that they end with their component. The callbacks only raise local counters, which the tests
 * compare after moving time with runFor.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {
struct Host : Behaviour {};
}  // namespace

TEST(TimedCalls, DelayRepetitionCancelAndPause) {
    TestWorld w;
    Host& h = w.make().addComponent<Host>();
    int once = 0, rep = 0;
    h.invoke("once", 0.5f, [&] { ++once; });
    h.invokeRepeating("rep", 0.1f, 0.2f, [&] { ++rep; });
    w.runFor(0.45f);
    EXPECT_EQ(once, 0);
    // Time is now 0.55: the single call at 0.5 has fired, and the next repetition is due at 0.7.
    w.runFor(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 3);  // 0.1, 0.3, 0.5
    EXPECT_TRUE(h.isInvoking("rep"));

    w->clock().setTimeScale(0);
    w.runFor(1.0f);
    EXPECT_EQ(rep, 3) << "time scale 0 freezes timed calls";
    w->clock().setTimeScale(1);

    h.cancelInvoke("rep");
    w.runFor(1.0f);
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(once, 1);
}

TEST(TimedCalls, StartingARepetitionAgainAddsASecondSchedule) {
    TestWorld w;
    Host& h = w.make().addComponent<Host>();
    int n = 0;
    h.invokeRepeating("tick", 0, 1.0f, [&] { ++n; });
    h.invokeRepeating("tick", 0, 1.0f, [&] { ++n; });
    w.runFor(2.5f);
    EXPECT_EQ(n, 6);  // two schedules, each at 0, 1, 2
    // Without a name, both schedules are cancelled.
    h.cancelInvoke();
    w.runFor(2.0f);
    EXPECT_EQ(n, 6);
}

TEST(TimedCalls, DroppedWithTheirComponent) {
    TestWorld w;
    GameObject& go = w.make();
    Host& h = go.addComponent<Host>();
    int n = 0;
    h.invoke("later", 1.0f, [&] { ++n; });
    // Only the component goes; its object stays, yet the call due at 1.0 must not fire.
    w->destroy(h);
    w.runFor(2.0f);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(w->timedCalls().size(), 0u);
}

TEST(TimedCalls, KeepRunningOnInactiveObjects) {
    TestWorld w;
    GameObject& go = w.make();
    Host& h = go.addComponent<Host>();
    int n = 0;
    h.invoke("later", 0.2f, [&] { ++n; });
    // Deactivation stops routines but leaves timed calls running.
    go.setActive(false);
    w.runFor(0.5f);
    EXPECT_EQ(n, 1);
}
