/*
 * Moves the city's people and matches their animation to it. PeopleRunning paces to and fro by two
 * timers that start each other, generatepeople brings inactive people back one slot at a time, and
 * WalkGait feeds the animator from the distance really covered. PeopleFlee takes over the agent
 * that NaviMeshManager also steers, for as long as the dinosaur is near.
 */
#include "game/opponents/PeopleRunning.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "game/opponents/LevelState.h"
#include "game/opponents/NaviMeshManager.h"

namespace game {

void PeopleRunning::Start() {
    invoke("ONForward", 0, [this] { ONForward(); });
}

void PeopleRunning::ONForward() {
    Is_MoveFront = true;
    Is_MoveBack = false;
    invoke("ONBack", kForwardTime, [this] { ONBack(); });
}

void PeopleRunning::ONBack() {
    rexo::Vec3 euler = transform().localEulerAngles();
    // Changes the sign of the yaw, which is not a half turn: 30 becomes -30 and 0 stays 0.
    // ONForward does not undo it.
    euler.y = -euler.y;
    transform().setLocalRotation(rexo::Quat::euler(euler));
    Is_MoveFront = false;
    Is_MoveBack = true;
    invoke("ONForward", kBackTime, [this] { ONForward(); });
}

void PeopleRunning::Update() {
    rexo::Transform& t = transform();
    const float step = kSpeed * rexo::Time::deltaTime();
    if (Is_MoveFront) t.setPosition(t.position() + t.forward() * step);
    if (Is_MoveBack) t.setPosition(t.position() - t.forward() * step);
}

void generatepeople::Start() {
    resetPeople();
    invokeRepeating("resetPeople", kFirstVisit, kVisitEvery, [this] { resetPeople(); });
}

void generatepeople::resetPeople() {
    // Wraps the slot number round to 0 after the last slot.
    if (_count > kSlots - 1) _count = 0;
    if (rexo::Transform* slot = transform().child(_count)) {
        rexo::GameObject& person = slot->gameObject();
        if (!person.activeSelf()) {
            slot->setLocalPosition({});
            person.setActive(true);
            if (auto* animator = person.getComponent<rexo::Animator>())
                animator->setTrigger("CurrentAnimationtrig");
        }
    }
    // Counts on even when the slot was empty or its person active, so one busy slot does not hold
    // up the others.
    ++_count;
}

void WalkGait::Start() {
    // Without this the first pace would be measured from wherever last_ started.
    last_ = transform().position();
}

void WalkGait::LateUpdate() {
    const rexo::Vec3 at = transform().position();
    const float dt = rexo::Time::deltaTime();
    // A frame without time would divide by zero; last_ stays, so the movement counts in the next
    // frame.
    if (dt <= 0) return;
    // Moving 0.05 in 0.02 s gives a pace of 2.5.
    const float pace = rexo::Vec3::distance(at, last_) / dt;
    last_ = at;
    if (!animator_) animator_ = getComponent<rexo::Animator>();
    if (rexo::Animator* animator = animator_.get()) {
        animator->setBool("Still", pace <= kMovingSpeed);
        animator->setFloat("Pace", pace);
    }
}

void PeopleFlee::Start() {
    // Kept before the first flight changes it, so that look can restore it.
    if (auto* agent = getComponent<rexo::NavMeshAgent>()) walkSpeed_ = agent->speed;
    invokeRepeating("look", kLookEvery, kLookEvery, [this] { look(); });
}

void PeopleFlee::look() {
    auto* agent = getComponent<rexo::NavMeshAgent>();
    if (!agent || !agent->isActiveAndEnabled()) return;
    const rexo::GameObject* dino = SelectedDino();
    if (!dino) return;
    const rexo::Vec3 at = transform().position();
    rexo::Vec3 away = at - dino->transform().position();
    // Only the distance along the ground counts.
    away.y = 0;
    const float distance = away.length();
    // Between kScare and kSafe a person keeps doing what it did, which avoids flickering at a
    // single limit.
    if (distance > kSafe || (!fleeing && distance > kScare)) {
        if (fleeing) agent->speed = walkSpeed_;
        fleeing = false;
        return;
    }
    fleeing = true;
    agent->speed = kRunSpeed;
    // Right on top of the dinosaur there is no direction to divide out, so the person runs the way
    // it faces.
    const rexo::Vec3 to = at + (distance > 0.01f ? away / distance : transform().forward()) * kRunTo;
    rexo::NavHit hit;
    // Uses the wanderers' area mask; when no point is found the old destination stays. Repeating
    // this also overrides a destination that NaviMeshManager picks during the flight.
    if (world().subsystem<rexo::Navigation>().samplePosition(to, kRunTo, kPeopleAreas, hit))
        agent->setDestination(hit.position);
}

}  // namespace game
