#pragma once
// A small walkable map, 60 x 60 units at y = 0:
//   z -30..-5  road (area 2)        z -5..5  sidewalk (area 1)
//   z 5..30    park (area 3) for x < 0, open ground (area 4) for x > 0
// with a wall across the north half: x -20..20 at z = 15, blocking the straight way north to south, and an
// island of sidewalk at x 40..50 that cannot be reached.
#include <gtest/gtest.h>

#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "support/test_world.h"

namespace rexo::testing {

constexpr int kRoad = 2, kSidewalk = 1, kPark = 3, kOpen = 4;

inline NavGeometry testMap() {
    NavGeometry g;
    g.addRect(-30, -30, 30, -5, 0, kRoad);
    g.addRect(-30, -5, 30, 5, 0, kSidewalk);
    g.addRect(-30, 5, 0, 30, 0, kPark);
    g.addRect(0, 5, 30, 30, 0, kOpen);
    g.addBox({0, 2, 15}, {40, 4, 1}, kNavNotWalkable);
    g.addRect(40, -5, 50, 5, 0, kSidewalk);
    return g;
}

class NavTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(nav().build(testMap(), {}, {})); }

    Navigation& nav() { return w->subsystem<Navigation>(); }
    NavMeshAgent& agent(Vec3 at, float speed = 10) {
        GameObject& go = w.make("agent");
        go.transform().setPosition(at);
        auto& a = go.addComponent<NavMeshAgent>();
        a.speed = speed;
        a.acceleration = 20;
        return a;
    }

    TestWorld w;
};

}  // namespace rexo::testing
