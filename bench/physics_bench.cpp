// One fixed step of 1,000 dynamic boxes resting on a plane while 100 navigation agents walk: the physics
// step, its contact bookkeeping, and the agents' frame. Also the same step with every box kept awake.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"

namespace {

using namespace rexo;

constexpr float kStep = 0.02f;
constexpr float kHalfField = 100.0f;

struct Field {
    World world;
    // Both lists point at components of objects created in the world above, so they are of use
    // only while it lives.
    std::vector<Rigidbody*> boxes;
    std::vector<NavMeshAgent*> agents;

    Field() {
        log::setEnabled(false);
        GameObject& ground = world.createObject("ground");
        // Half the thickness of 1 below zero, so the top face lies at height 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({2 * kHalfField, 1, 2 * kHalfField});
        for (int i = 0; i < 1000; ++i) {
            GameObject& box = world.createObject("box");
            // Rows of 32 boxes, 2 units apart: box 0 stands at (-32, -32), box 33 at (-30, -30)
            // and the last, 999, at (-18, 30).
            box.transform().setPosition({(i % 32) * 2.0f - 32, 0.5f, (i / 32) * 2.0f - 32});
            box.addComponent<BoxCollider>();
            boxes.push_back(&box.addComponent<Rigidbody>());
        }
        NavGeometry plane;
        plane.addRect(-kHalfField, -kHalfField, kHalfField, kHalfField, 0, 0);
        // The mesh is built before any walker is made, so it is in place when the first
        // destination is set.
        world.subsystem<Navigation>().build(plane, {}, {});
        // Seeding in the constructor gives every Field the same starts and first destinations, so
        // both benchmarks begin from the same layout.
        Random::seed(7);
        for (int i = 0; i < 100; ++i) {
            GameObject& walker = world.createObject("walker");
            walker.transform().setPosition(somewhere());
            agents.push_back(&walker.addComponent<NavMeshAgent>());
            agents.back()->setDestination(somewhere());
        }
        world.frames(250, kStep);  // five seconds: the boxes settle and fall asleep
    }

    // Points keep 10 units clear of the field's edge. Braces evaluate from left to right, so x is
    // drawn before z and a seed gives the same points with any compiler.
    static Vec3 somewhere() { return {Random::range(-90.0f, 90.0f), 0, Random::range(-90.0f, 90.0f)}; }

    // Gives each agent that has nearly arrived a new goal, so the crowd does not come to a stand
    // during a long run. Both benchmarks call it inside the timed loop, so its cost is part of
    // their figures.
    void retarget() {
        for (NavMeshAgent* a : agents)
            if (a->remainingDistance() < 0.5f) a->setDestination(somewhere());
    }
};

void BM_FixedStepRestingBoxesWalkingAgents(benchmark::State& state) {
    Field field;
    int sleeping = 0;
    // Counted once, before the timed loop: the figure tells how well the boxes had settled, not
    // how many slept at the end.
    for (Rigidbody* b : field.boxes) sleeping += b->isSleeping();
    for (auto _ : state) {
        field.retarget();
        field.world.frame(kStep);
    }
    state.counters["sleeping_boxes"] = sleeping;
    state.counters["agents"] = static_cast<double>(field.agents.size());
}
BENCHMARK(BM_FixedStepRestingBoxesWalkingAgents)->Unit(benchmark::kMillisecond);

void BM_FixedStepAwakeBoxesWalkingAgents(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        // Woken before every step, since a box at rest could fall asleep again. The thousand calls
        // are timed too.
        for (Rigidbody* b : field.boxes) b->wakeUp();
        field.retarget();
        field.world.frame(kStep);
    }
}
BENCHMARK(BM_FixedStepAwakeBoxesWalkingAgents)->Unit(benchmark::kMillisecond);

}  // namespace
