#pragma once
// Wandering over the navigation mesh for people and vehicles: every 10 s (from 1 s on) the agent gets a new
// destination, a random reachable point near a person or one of the 14 way points for a vehicle. Level play
// switches it off when the dinosaur hits the wanderer.
//
// `isHumann` and `RefPontObj` are spelled as the scene calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class NavMeshAgent;
}

namespace game {

// Where people walk: sidewalks and parks (navigation areas 1 and 3).
inline constexpr unsigned kPeopleAreas = 10;

class NaviMeshManager : public rexo::Behaviour {
  public:
    static constexpr float kFirstChange = 1, kChangeEvery = 10;
    static constexpr float kWanderRadius = 15;
    static constexpr int kWayPoints = 14;

    rexo::Ref<rexo::GameObject> goal;        // the way point chosen last (vehicles)
    rexo::Ref<rexo::GameObject> RefPontObj;  // its first 14 children are the way points (vehicles)
    rexo::Ref<rexo::NavMeshAgent> m_agent;
    bool isHumann = true;

    // Sends an active, enabled agent to RandomNavmeshLocation(15).
    void ChangeDestination();
    // A person's next point: the nearest sidewalk or park point within radius of a random point within
    // radius, or (0, 0, 0) when there is none. A vehicle's: a random one of the way points.
    rexo::Vec3 RandomNavmeshLocation(float radius);

  protected:
    void Start() override;
};

}  // namespace game
