#pragma once
// An agent that walks its object over the navigation mesh. When enabled it places itself on the mesh point
// nearest its object (it stays unplaced while there is no mesh nearby). setDestination plans a path (partial
// when the goal cannot be reached: then it walks to the nearest reachable point); each frame the agent moves
// along it at up to speed, turns towards where it goes, and stops once the remaining path is within the
// stopping distance. Moving the object's transform from outside teleports the agent.
//
// Agents with a radius keep apart: after every move, two agents closer than their radii together are pushed
// apart (each by half the overlap, along the mesh), and no agent's centre stays inside a NavObstacle. Agents
// without a radius (the default) pass through everything.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/quat.h"
#include "engine/nav/nav_geometry.h"

class dtPathCorridor;
class dtQueryFilter;

namespace rexo {

class Navigation;

enum class NavPathStatus { None, Complete, Partial };

class NavMeshAgent : public Component {
  public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second², also the braking rate
    float stoppingDistance = 0.0f;
    bool autoBraking = true;  // slow down to stop at the end instead of running into it
    float baseOffset = 0.0f;  // height of the object's origin above the mesh
    float radius = 0.0f;      // room the agent keeps from other agents; 0 = it keeps none
    bool updateRotation = true;

    NavAreaMask areaMask() const { return areaMask_; }
    void setAreaMask(NavAreaMask mask);

    // Plans a path from where the agent stands; false when the agent is not on the mesh or no mesh point lies
    // near the target.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    void resetPath();
    bool hasPath() const { return status_ != NavPathStatus::None; }
    NavPathStatus pathStatus() const { return status_; }
    // Length of the path still ahead; 0 without a path.
    float remainingDistance() const;

    void stop();
    void resume();
    bool isStopped() const { return stopped_; }

    // Moves the agent to the mesh point nearest position; false (and unplaced) when there is none near.
    bool warp(Vec3 position);
    bool isOnNavMesh() const { return placed_; }
    Vec3 velocity() const { return velocity_; }
    Vec3 nextPosition() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;
    void step(float dt);
    // The agent's corridor belongs to the mesh in place now.
    bool current() const;
    // Places the agent where its object now stands and plans its destination again.
    void relocate();
    bool place(Vec3 position);
    // The object was moved from outside since the agent last moved it.
    bool teleported();
    bool plan(Vec3 target);
    Vec3 advance(float dt);
    // The rotation that turns the object towards direction at its angular speed; none for no direction.
    std::optional<Quat> turned(Vec3 direction, float dt) const;
    // Pushed by the separation: moves along the mesh by delta without planning anew.
    void nudge(Vec3 delta);

    Navigation* navigation_ = nullptr;
    std::unique_ptr<dtPathCorridor> corridor_;
    std::unique_ptr<dtQueryFilter> filter_;
    NavAreaMask areaMask_ = kAllNavAreas;
    NavPathStatus status_ = NavPathStatus::None;
    Vec3 destination_{};
    Vec3 velocity_{};
    float currentSpeed_ = 0;
    float planAge_ = 0;  // seconds since the path was last planned in full
    bool stopped_ = false;
    bool placed_ = false;
    uint64_t meshVersion_ = 0;
    uint64_t stamp_ = 0;  // transform change stamp of the agent's own last move
    Vec3 placedAt_{};     // where that move left the object
    size_t index_ = 0;
    // The remaining distance and the corners ahead found last, each with the corridor and mesh it came from.
    struct Measured;
    std::unique_ptr<Measured> measured_;
};

}  // namespace rexo
