/*
 * Runs waypoint movers in a stepped test world and compares their positions with the distance
 * covered, which is ten units for each second at the helper's speed. The tests cover corners, the
 * end of a path, looping, stopping and resuming, and an engine that halts the other movers under
 * its parent when it arrives.
 */
#include "engine/nav/waypoint_mover.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace rexo::testing {
namespace {

WaypointMover& mover(TestWorld& w, Transform* parent, std::vector<Vec3> points, bool loop,
                     bool engine = false) {
    GameObject& go = w.make("car", parent);
    auto& m = go.addComponent<WaypointMover>();
    m.points = std::move(points);
    m.speed = 10;
    m.loop = loop;
    m.Isengine = engine;
    return m;
}

TEST(WaypointMoverTest, FollowsPointsAtSpeedAndTurnsTowardsThem) {
    TestWorld w;
    WaypointMover& m = mover(w, nullptr, {{10, 0, 0}, {10, 0, 10}}, false);
    w.runFor(0.5f);
    EXPECT_NEAR(m.transform().position().x, 5.0f, 0.2f);
    EXPECT_NEAR(m.transform().forward().x, 1.0f, 1e-3f);
    // 15 units in total: 10 along x to the corner, then 5 along z.
    w.runFor(1.0f);  // past the corner, heading +z
    EXPECT_NEAR(m.transform().position().z, 5.0f, 0.2f);
    EXPECT_GT(m.transform().forward().z, 0.5f);
    w.runFor(1.0f);
    // The time allows 25 units on a path of 20, so the mover must land exactly on the last point
    // and not run past it.
    EXPECT_EQ(m.transform().position(), (Vec3{10, 0, 10}));
    EXPECT_TRUE(m.finished());
    EXPECT_FALSE(m.isMoving());
}

TEST(WaypointMoverTest, LoopingPathStartsOverAndStopHolds) {
    TestWorld w;
    WaypointMover& m = mover(w, nullptr, {{5, 0, 0}, {0, 0, 0}}, true);
    w.runFor(1.25f);  // 12.5 units: out, back, and out again
    EXPECT_NEAR(m.transform().position().x, 2.5f, 0.2f);
    // target is the index of the point being headed for, back at 0 after the wrap.
    EXPECT_EQ(m.target(), 0);
    m.stop();
    Vec3 held = m.transform().position();
    w.runFor(1);
    EXPECT_EQ(m.transform().position(), held);
    m.resume();
    w.runFor(0.1f);
    EXPECT_GT(m.transform().position().x, held.x);
}

TEST(WaypointMoverTest, EngineStopsEveryMoverUnderItsParentAtItsEnd) {
    TestWorld w;
    GameObject& train = w.make("train");
    GameObject& other = w.make("other train");
    WaypointMover& engine = mover(w, &train.transform(), {{5, 0, 0}}, false, true);
    WaypointMover& wagon = mover(w, &train.transform(), {{50, 0, 0}}, false);
    // Nested sits a level deeper, under the wagon, and loops, so it can come to rest only through
    // the engine's stop.
    WaypointMover& nested = mover(w, &wagon.transform(), {{0, 0, 50}}, true);
    WaypointMover& stranger = mover(w, &other.transform(), {{50, 0, 0}}, false);
    WaypointMover& lone =
        mover(w, &train.transform(), {{2, 0, 0}}, false);  // not an engine: stops only itself
    // At 3 units lone has passed its end at 2, while the engine still has 2 to go.
    w.runFor(0.3f);
    EXPECT_TRUE(lone.finished());
    EXPECT_TRUE(wagon.isMoving());
    w.runFor(0.5f);
    EXPECT_TRUE(engine.finished());
    EXPECT_FALSE(wagon.isMoving());
    EXPECT_FALSE(nested.isMoving());
    EXPECT_TRUE(stranger.isMoving());
    Vec3 held = wagon.transform().position();
    w.runFor(0.5f);
    EXPECT_EQ(wagon.transform().position(), held);
}

}  // namespace
}  // namespace rexo::testing
