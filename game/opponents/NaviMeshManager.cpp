/*
 * Gives a navigation agent a new place to go on a repeating timer. ChangeDestination asks
 * RandomNavmeshLocation for a point, which isHumann makes either a sampled mesh point or a way
 * point.
 */
#include "game/opponents/NaviMeshManager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"

namespace game {
namespace {

// Draws from the cube and rejects what lies outside the ball, which keeps the points evenly
// spread. About half the draws pass.
rexo::Vec3 InsideUnitSphere() {
    for (;;) {
        rexo::Vec3 p{rexo::Random::range(-1.0f, 1.0f), rexo::Random::range(-1.0f, 1.0f),
                     rexo::Random::range(-1.0f, 1.0f)};
        if (rexo::Vec3::dot(p, p) <= 1) return p;
    }
}

}  // namespace

void NaviMeshManager::Start() {
    if (!m_agent) m_agent = getComponent<rexo::NavMeshAgent>();
    invokeRepeating("ChangeDestination", kFirstChange, kChangeEvery, [this] { ChangeDestination(); });
}

void NaviMeshManager::ChangeDestination() {
    rexo::NavMeshAgent* agent = m_agent.get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    agent->setDestination(RandomNavmeshLocation(kWanderRadius));
}

rexo::Vec3 NaviMeshManager::RandomNavmeshLocation(float radius) {
    if (isHumann) {
        // The sample may lie a further radius from this point, so with 15 a person can be sent up
        // to 30 away.
        const rexo::Vec3 around = InsideUnitSphere() * radius + transform().position();
        rexo::NavHit hit;
        if (world().subsystem<rexo::Navigation>().samplePosition(around, radius, kPeopleAreas, hit))
            return hit.position;
        return {};
    }
    rexo::GameObject* points = RefPontObj.get();
    // With no way points the vehicle is sent to where it already stands.
    if (!points) return transform().position();
    rexo::Transform* point = points->transform().child(rexo::Random::range(0, kWayPoints));
    if (!point) return transform().position();
    goal = &point->gameObject();
    return point->position();
}

}  // namespace game
