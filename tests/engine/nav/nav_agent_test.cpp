#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_obstacle.h"

#include "nav_fixture.h"

namespace rexo::testing {
namespace {

using NavAgentTest = NavTest;

TEST_F(NavAgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
    NavMeshAgent& a = agent({-10, 0, 22});
    a.stoppingDistance = 2;
    ASSERT_TRUE(a.isOnNavMesh());
    Vec3 goal{-10, 0, 8};
    ASSERT_TRUE(a.setDestination(goal));
    EXPECT_EQ(a.pathStatus(), NavPathStatus::Complete);
    float last = a.remainingDistance();
    EXPECT_GT(last, 20.0f);  // around the end of the wall, not through it

    for (int i = 0; i < 24; ++i) {
        w.runFor(0.25f);
        float now = a.remainingDistance();
        EXPECT_LE(now, last + 1e-3f) << i;
        last = now;
        EXPECT_FALSE(std::fabs(a.transform().position().z - 15) < 0.5f &&
                     std::fabs(a.transform().position().x) < 20)
            << "walked through the wall";
    }
    Vec3 at = a.transform().position();
    EXPECT_NEAR(Vec3::distance(at, goal), 2.0f, 0.1f);
    EXPECT_NEAR(a.remainingDistance(), 2.0f, 0.1f);
    EXPECT_EQ(a.velocity(), Vec3{});
    w.runFor(0.5f);
    EXPECT_EQ(a.transform().position(), at);  // stays stopped
}

TEST_F(NavAgentTest, StopAndResume) {
    NavMeshAgent& a = agent({-25, 0, 0}, 5);
    ASSERT_TRUE(a.setDestination({25, 0, 0}));
    w.runFor(1);
    a.stop();
    Vec3 held = a.transform().position();
    EXPECT_GT(held.x, -22.0f);
    w.runFor(1);
    EXPECT_EQ(a.transform().position(), held);
    EXPECT_TRUE(a.isStopped());
    a.resume();
    w.runFor(1);
    EXPECT_GT(a.transform().position().x, held.x + 3);
    EXPECT_NEAR(a.transform().forward().x, 1.0f, 0.05f);  // turned towards where it goes
}

TEST_F(NavAgentTest, RemainingDistanceOfAWaitingAgentFollowsItsDestination) {
    NavMeshAgent& a = agent({-25, 0, 0}, 5);
    a.stop();
    struct Case {
        Vec3 goal;
        float expected;
    };
    // Planned afresh, planned afresh, then only the path's end slides.
    for (Case c : {Case{{25, 0, 0}, 50}, Case{{0, 0, 0}, 25}, Case{{0.5f, 0, 0}, 25.5f}}) {
        ASSERT_TRUE(a.setDestination(c.goal));
        EXPECT_NEAR(a.remainingDistance(), c.expected, 0.1f) << c.goal.x;
        w.runFor(0.1f);
        EXPECT_NEAR(a.remainingDistance(), c.expected, 0.1f) << c.goal.x;
    }
    a.resume();
    w.runFor(1);
    EXPECT_LT(a.remainingDistance(), 25.0f);
}

// An agent standing at its path's end keeps the corners it found there; any change of the corridor (its end
// slid, a new plan, the mesh replaced) sets it walking again.
TEST_F(NavAgentTest, AnAgentStandingAtItsEndWalksOnWhenTheCorridorChanges) {
    NavMeshAgent& a = agent({-25, 0, 0});
    ASSERT_TRUE(a.setDestination({-23, 0, 0}));
    w.runFor(0.8f);
    EXPECT_NEAR(a.transform().position().x, -23.0f, 0.05f);
    ASSERT_TRUE(a.setDestination({-22.2f, 0, 0}));  // within a metre, soon after planning: the end slides
    w.runFor(0.8f);
    EXPECT_NEAR(a.transform().position().x, -22.2f, 0.05f);
    w.runFor(1);
    ASSERT_TRUE(a.setDestination({-15, 0, 0}));
    w.runFor(1.5f);
    EXPECT_NEAR(a.transform().position().x, -15.0f, 0.05f);
    ASSERT_TRUE(nav().build(testMap(), {}, {}));
    ASSERT_TRUE(a.setDestination({-12, 0, 0}));
    w.runFor(1);
    EXPECT_NEAR(a.transform().position().x, -12.0f, 0.05f);
}

TEST_F(NavAgentTest, AreaMaskKeepsAgentsOnTheirAreas) {
    NavMeshAgent& walker = agent({-10, 0, 0});
    walker.setAreaMask(navAreaBit(kSidewalk));
    ASSERT_TRUE(walker.setDestination({-10, 0, -8}));  // on the road, near the sidewalk
    w.runFor(2);
    EXPECT_NEAR(walker.transform().position().z, -5.0f, 0.6f);
    EXPECT_FALSE(walker.setDestination({-10, 0, -20}));  // no sidewalk near that point
}

TEST_F(NavAgentTest, UnreachableGoalGivesAPartialPathToTheNearestPoint) {
    NavMeshAgent& a = agent({20, 0, 0});
    ASSERT_TRUE(a.setDestination({45, 0, 0}));
    EXPECT_EQ(a.pathStatus(), NavPathStatus::Partial);
    w.runFor(3);
    EXPECT_NEAR(a.transform().position().x, 29.0f, 0.6f);
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.05f);
}

TEST_F(NavAgentTest, PlacementTeleportsAndDisabling) {
    NavMeshAgent& a = agent({5, 3, 0});
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.3f);  // placed on the mesh

    NavMeshAgent& lost = agent({100, 0, 100});
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.setDestination({0, 0, 0}));
    EXPECT_EQ(lost.remainingDistance(), 0.0f);

    ASSERT_TRUE(a.setDestination({5, 0, -20}));
    a.transform().setPosition({-20, 0, 0});  // moved by game code: the agent goes on from there
    w.runFor(4);
    EXPECT_NEAR(a.transform().position().x, 5.0f, 0.2f);
    EXPECT_NEAR(a.transform().position().z, -20.0f, 0.2f);

    ASSERT_TRUE(a.setDestination({5, 0, 20}));
    a.setEnabled(false);
    Vec3 held = a.transform().position();
    w.runFor(1);
    EXPECT_EQ(a.transform().position(), held);
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
}

TEST_F(NavAgentTest, AgentsFollowTheMeshBeingReplacedOrDropped) {
    NavMeshAgent& a = agent({-25, 0, 0}, 5);
    ASSERT_TRUE(a.setDestination({25, 0, 0}));
    w.runFor(1);
    nav().setMesh(nullptr);
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    Vec3 held = a.transform().position();
    w.runFor(0.5f);
    EXPECT_EQ(a.transform().position(), held);

    ASSERT_TRUE(nav().build(testMap(), {}, {}));
    ASSERT_TRUE(a.setDestination({25, 0, 0}));  // placed again on the new mesh, from where it stood
    EXPECT_NEAR(a.remainingDistance(), 25 - held.x, 0.5f);
    w.runFor(12);
    EXPECT_NEAR(a.transform().position().x, 25.0f, 0.1f);
}

TEST_F(NavAgentTest, AgentsWithARadiusKeepApartAndOutOfObstacles) {
    // Two columns walking head-on along the same line, and a third agent chasing through an obstacle.
    NavMeshAgent& east = agent({-20, 0, 0}, 6);
    NavMeshAgent& west = agent({20, 0, 0}, 6);
    NavMeshAgent& ghost = agent({-20, 0, -2}, 6);  // no radius: walks through
    GameObject& wall = w.make("dino");
    wall.transform().setPosition({0, 0, -15});
    wall.addComponent<NavObstacle>().radius = 4;
    NavMeshAgent& chaser = agent({-20, 0, -15}, 8);
    east.radius = west.radius = 1.0f;
    chaser.radius = 0.5f;
    ASSERT_TRUE(east.setDestination({20, 0, 0}));
    ASSERT_TRUE(west.setDestination({-20, 0, 0}));
    ASSERT_TRUE(ghost.setDestination({20, 0, 0}));
    ASSERT_TRUE(chaser.setDestination({20, 0, -15}));
    float closest = 100, nearestToDino = 100;
    for (int i = 0; i < 400; ++i) {
        w.step();
        closest = std::min(closest, Vec3::distance(east.transform().position(), west.transform().position()));
        nearestToDino =
            std::min(nearestToDino, Vec2::distance(chaser.transform().position().xz(), Vec2{0, -15}));
    }
    EXPECT_GT(closest, 1.6f);                         // never closer than about their radii together
    EXPECT_GT(nearestToDino, 3.7f);                   // went round the obstacle, not through it
    EXPECT_GT(east.transform().position().x, 15.0f);  // and still got past each other
    EXPECT_LT(west.transform().position().x, -15.0f);
    EXPECT_GT(chaser.transform().position().x, 15.0f);
    EXPECT_GT(ghost.transform().position().x, 15.0f);
}

}  // namespace
}  // namespace rexo::testing
