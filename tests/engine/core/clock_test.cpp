/*
 * Feeds a Clock odd frame times and checks that both its times advance by a sane amount and that
 * one frame yields a bounded number of fixed steps.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rexo::Clock;

TEST(Clock, FrameTimesThatAreNotANumberOrNegativeCountAsNoneAndLongOnesAreCapped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float dt;
        float advance;
    };
    for (Case c : {Case{nan, 0}, Case{-1, 0}, Case{-inf, 0}, Case{inf, Clock::kMaxFrameTime},
                   Case{1e30f, Clock::kMaxFrameTime}, Case{0.05f, 0.05f}}) {
        Clock clock;
        clock.beginFrame(c.dt);
        EXPECT_FLOAT_EQ(clock.unscaledTime(), c.advance) << c.dt;
        EXPECT_FLOAT_EQ(clock.time(), c.advance) << c.dt;
        int steps = 0;
        while (clock.takeFixedStep()) ++steps;
        // Without the cap, an endless frame time would leave the loop above taking steps forever.
        EXPECT_LE(steps, 5) << c.dt;
    }
    Clock clock;
    // NaN fails every ordered comparison, so it needs handling of its own; here it becomes 0.
    clock.setTimeScale(nan);
    EXPECT_EQ(clock.timeScale(), 0);
}
