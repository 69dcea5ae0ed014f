/*
 * Small helpers that look up a component on the touched object and stop it, doing nothing when it
 * is absent, plus a reader for the dinosaur's movement.
 */
#include "game/level/ContactEffects.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/waypoint_mover.h"
#include "game/level/DinoController.h"

namespace game {

rexo::Vec3 CurrentDinoMovement() {
    DinoController* controller = DinoController::myScript.get();
    return controller ? controller->DinoMovement : rexo::Vec3::zero();
}

void StopWaypointMover(rexo::GameObject& obj) {
    if (auto* mover = obj.getComponent<rexo::WaypointMover>()) mover->stop();
}

void StopNavigation(rexo::GameObject& obj) {
    if (auto* agent = obj.getComponent<rexo::NavMeshAgent>()) {
        agent->setEnabled(false);
        // Passes the step on for the wanderer, only when an agent was found.
        RunContactStep(ContactStep::StopNavigation, obj, 0);
    }
    // Outside the agent check, so an object without an agent still stops animating.
    if (auto* animator = obj.getComponent<rexo::Animator>()) animator->setEnabled(false);
}

void DisableAgent(rexo::GameObject& obj) {
    if (auto* agent = obj.getComponent<rexo::NavMeshAgent>()) agent->setEnabled(false);
}

}  // namespace game
