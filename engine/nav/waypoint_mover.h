#pragma once
// Follows an ordered list of world points at a speed, turning towards the point it heads for. A looping path
// starts over after its last point; any other path ends there. A mover flagged Isengine (the engine of a
// train of movers under one parent) stops every mover under its parent when its path ends.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/quat.h"

namespace rexo {

class WaypointMover : public Behaviour {
  public:
    std::vector<Vec3> points;
    float speed = 5.0f;        // units per second
    float turnSpeed = 180.0f;  // degrees per second; 0 turns at once
    bool loop = true;
    bool Isengine = false;  // the name the city's content uses for the engine flag

    // Stops where it is; resume() goes on towards the same point.
    void stop() { moving_ = false; }
    void resume() { moving_ = !finished_; }
    bool isMoving() const { return moving_; }
    // The path has ended (never for a looping one).
    bool finished() const { return finished_; }
    // Index of the point it heads for.
    int target() const { return index_; }

  protected:
    void Update() override;

  private:
    void reached();
    void stopTrain();

    int index_ = 0;
    bool moving_ = true;
    bool finished_ = false;
};

}  // namespace rexo
