/*
 * Moves an object along its points at a steady speed and turns it towards the next one. Each frame
 * has a travel budget that may carry it past several points; reached() then picks the next point,
 * wraps round or finishes.
 */
#include "engine/nav/waypoint_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rexo {

void WaypointMover::Update() {
    if (!moving_ || points.empty()) return;
    float dt = world().clock().deltaTime();
    float budget = speed * dt;
    Transform& t = transform();
    // Several points may be passed in one frame; a path of one looping point is reached once per frame.
    for (size_t guard = 0; budget > 0 && moving_ && guard <= points.size(); ++guard) {
        // Keeps the index valid if points has become shorter since the last frame.
        index_ = std::min(index_, static_cast<int>(points.size()) - 1);
        Vec3 goal = points[index_];
        Vec3 pos = t.position();
        float distance = Vec3::distance(pos, goal);
        if (distance > budget) {
            t.setPosition(Vec3::moveTowards(pos, goal, budget));
            break;
        }
        t.setPosition(goal);
        // The rest goes into the next leg: a budget of 5 with the point 2 away leaves 3.
        budget -= distance;
        reached();
    }
    if (!moving_) return;
    Vec3 heading = points[index_] - t.position();
    // Standing on the point gives no direction, so the rotation stays.
    if (heading.sqrLength() < 1e-8f) return;
    Quat wanted = Quat::lookRotation(heading);
    t.setRotation(turnSpeed > 0 ? Quat::rotateTowards(t.rotation(), wanted, turnSpeed * dt) : wanted);
}

void WaypointMover::reached() {
    if (index_ + 1 < static_cast<int>(points.size())) {
        ++index_;
    } else if (loop) {
        index_ = 0;
    } else {
        moving_ = false;
        finished_ = true;
        if (Isengine) stopTrain();
    }
}

void WaypointMover::stopTrain() {
    Transform* parent = transform().parent();
    if (!parent) return;
    // Covers the parent's whole subtree, this object included.
    for (Transform* child : parent->children())
        for (WaypointMover* m : child->gameObject().getComponentsInChildren<WaypointMover>()) m->stop();
}

}  // namespace rexo
