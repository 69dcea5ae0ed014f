// A small body at 200 units/s must not pass through a wall 0.5 units thick.
#include "physics_fixture.h"

namespace rexo::testing {
namespace {

// At 0.02 s a step the shot moves 4 units, while shot and wall together are only 1.1 units deep.
// Comparing positions at the ends of steps would therefore miss most walls.
class FastBodyTest : public PhysicsTest {
  protected:
    // Without gravity the shot keeps to a straight line at y = 1, so its place after each step is
    // a multiple of 4 along z.
    GameObject& projectile(bool trigger, float x = 0) {
        GameObject& p = box("shot", {x, 1, 0}, {0.2f, 0.2f, 0.6f});
        p.getComponent<BoxCollider>()->setTrigger(trigger);
        auto& rb = body(p, 0.1f);
        rb.setUseGravity(false);
        rb.setVelocity({0, 0, 200});
        return p;
    }
};

TEST_F(FastBodyTest, SolidProjectileStopsAtAThinWall) {
    // Unhindered, the shot's centre would be at 8 and then 12. It would jump clean over the first
    // three walls, and only the one at 12.1 would overlap it at the end of a step.
    const float walls[] = {10.0f, 10.7f, 11.3f, 12.1f};  // different phases of the 4-unit steps, a lane each
    std::vector<GameObject*> shots;
    std::vector<EventLog*> logs;
    for (int lane = 0; lane < 4; ++lane) {
        logs.push_back(&log(box("wall", {lane * 10.0f, 1, walls[lane]}, {4, 4, 0.5f})));
        shots.push_back(&projectile(false, lane * 10.0f));
    }
    steps(10);
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_LT(shots[lane]->transform().position().z, walls[lane]) << lane;
        EXPECT_EQ(logs[lane]->count("enter:shot"), 1) << lane;
    }
}

// The wall fills z 10.05 to 10.55, between the stops at 8 and 12. A trigger is not halted there,
// so the crossing itself must be noticed, once for each side.
TEST_F(FastBodyTest, TriggerProjectileReportsTheWallItCrosses) {
    GameObject& wall = box("wall", {0, 1, 10.3f}, {4, 4, 0.5f});
    EventLog& wallLog = log(wall);
    EventLog& shotLog = log(projectile(true));
    steps(10);
    EXPECT_EQ(shotLog.count("trigger:wall"), 1);
    EXPECT_EQ(wallLog.count("trigger:shot"), 1);
}

// The gate fills z 5.95 to 6.25, between the stops at 4 and 8, so the shot never overlaps it at
// the end of a step.
TEST_F(FastBodyTest, SolidProjectileReportsThinTriggersOnItsWay) {
    GameObject& gate = box("gate", {0, 1, 6.1f}, {4, 4, 0.3f});
    gate.getComponent<BoxCollider>()->setTrigger(true);
    EventLog& gateLog = log(gate);
    projectile(false);
    steps(10);
    EXPECT_EQ(gateLog.count("trigger:shot"), 1);
}

TEST_F(FastBodyTest, TriggerProjectileMeetsWhatItCrossesInPathOrder) {
    // A thin post the step jumps over, and a wall the step ends inside: the post comes first.
    for (float wallZ : {5.0f, 5.6f, 6.4f}) {
        // With the wall at 5.0 the post fills z 3.2 to 3.6 and the wall begins at 4. The first
        // step leaves the shot at 3.7 to 4.3, past the post and already in the wall, so an overlap
        // check alone would report just the wall.
        GameObject& post = box("post", {0, 1, wallZ - 1.6f}, {0.4f, 2, 0.4f});
        GameObject& wall = box("wall", {0, 1, wallZ}, {4, 4, 2});
        EventLog& shotLog = log(projectile(true));
        steps(3);
        ASSERT_GE(shotLog.events.size(), 2u) << wallZ;
        EXPECT_EQ(shotLog.events[0], "trigger:post") << wallZ;
        EXPECT_EQ(shotLog.events[1], "trigger:wall") << wallZ;
        // A post or wall left standing would be in the path of the next round's shot.
        w->destroyImmediate(shotLog.gameObject());
        w->destroyImmediate(post);
        w->destroyImmediate(wall);
        steps(1);
    }
}

}  // namespace
}  // namespace rexo::testing
