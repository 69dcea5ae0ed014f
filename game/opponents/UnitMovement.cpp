/*
 * Drives a unit by a named state: Update picks "MoveForward" or "Idle" from the distance to the
 * current way point and turns the unit, and FixedUpdate moves the body only while the state is
 * "MoveForward". The animator hears of a state only when it changes. Shell triggers lower the
 * health, and the last one swaps the living behaviours for death effects.
 */
#include "game/opponents/UnitMovement.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/opponents/Shell.h"
#include "game/opponents/TurretTurn.h"

namespace game {

void UnitMovement::Awake() {
    m_Rigidbody = getComponent<rexo::Rigidbody>();
    animator = getComponent<rexo::Animator>();
    // Equal names mean that no animator bool is set until the state first changes.
    animName = animNameOld = "Idle";
}

void UnitMovement::Update() {
    if (!targetPointsPos.empty()) {
        // The index wraps by the list's size as it advances, so it stays valid as long as the list
        // does not shrink. A point without a transform counts as reached.
        const rexo::Transform* point = targetPointsPos[sel_ltargetPointPos].pos.get();
        if (point && (point->position() - transform().position()).sqrLength() > kReach)
            drive(point->position());
        else
            atPoint();
    }
    if (animName == animNameOld) return;
    animNameOld = animName;
    // The bool it switched from stays as it was.
    if (rexo::Animator* a = animator.get()) a->setBool(animName, true);
}

// Turns in the ground plane, so that a point straight behind turns it round (a turn about any axis
// towards an opposite direction could tilt it instead, which the flattening would undo).
void UnitMovement::drive(rexo::Vec3 target) {
    animName = "MoveForward";
    const rexo::Vec3 forward = rexo::Vec3::projectOnPlane(transform().forward(), rexo::Vec3::up());
    const rexo::Vec3 wanted = rexo::Vec3::projectOnPlane(target - transform().position(), rexo::Vec3::up());
    // The turn allowed this frame, in degrees: 1 radian a second over 0.02 s is about 1.15.
    const float most = m_TurnSpeed * world().clock().deltaTime() * rexo::mathf::kRad2Deg;
    const float turn =
        rexo::mathf::clamp(rexo::Vec3::signedAngle(forward, wanted, rexo::Vec3::up()), -most, most);
    // Rebuilding the rotation from the flattened forward vector drops any tilt the unit had picked
    // up.
    transform().setRotation(rexo::Quat::angleAxis(turn, rexo::Vec3::up()) *
                            rexo::Quat::lookRotation(forward));
}

void UnitMovement::atPoint() {
    // A lone point is the end of the road: the unit stops there instead of driving on past it.
    if (targetPointsPos.size() < 2) {
        animName = "Idle";
        return;
    }
    const std::string& act = targetPointsPos[sel_ltargetPointPos].act;
    if (act.empty() || waitPointMove == 0) {
        // Refilled on leaving a point, so the next "wait" point starts with its full count. The
        // index then moves on: with three points, 2 is followed by 0.
        waitPointMove = kWaitFrames;
        sel_ltargetPointPos = static_cast<std::uint8_t>((sel_ltargetPointPos + 1) % targetPointsPos.size());
    } else if (act == "wait") {
        // Counted in calls of Update, not in time: 500 frames last about 8.3 s at 60 frames a
        // second.
        waitPointMove = std::max(0, waitPointMove - 1);
        animName = "Idle";
    }
}

void UnitMovement::FixedUpdate() {
    rexo::Rigidbody* body = m_Rigidbody.get();
    // The state was chosen by Update; here it only decides whether this physics step moves the
    // body.
    if (m_dead || animName != "MoveForward" || !body) return;
    body->movePosition(transform().position() +
                       transform().forward() * m_Speed * world().clock().fixedDeltaTime());
}

void UnitMovement::OnTriggerEnter(rexo::Collider& other) {
    if (m_dead || !other.gameObject().compareTag("Shell")) return;
    if (const Shell* shell = other.gameObject().getComponent<Shell>()) currentHealth -= shell->shellDamage;
    if (currentHealth <= 0) destroyed();
}

void UnitMovement::destroyed() {
    // Set first, so that a trigger or physics step still reaching this behaviour does nothing
    // more.
    m_dead = true;
    // The upper bound is not included: a DeadMax of 4 picks 1, 2 or 3.
    if (rexo::Animator* a = animator.get())
        a->setBool("Dead" + std::to_string(rexo::Random::range(1, DeadMax)), true);
    m_MovementAudio = getComponent<rexo::AudioSource>();
    if (rexo::AudioSource* source = m_MovementAudio.get(); source && tankDead) {
        source->setClip(tankDead);
        source->play();
    }
    gameObject().setTag("Destroyed");
    // Only the two behaviours are removed. The object itself stays as the wreck, so its transform
    // and collider still serve the effects below.
    if (auto* turret = getComponent<TurretTurn>()) world().destroy(*turret);
    world().destroy(*this);
    const rexo::Vec3 at = transform().position();
    m_SmokeEffect.instantiate(world(), at, transform().rotation());
    const auto* box = getComponent<rexo::BoxCollider>();
    // Half the collider's height lifts the explosion from the unit's base to about its middle.
    const rexo::Vec3 lift{0, box ? box->size().y * 0.5f : 0, 0};
    m_ExplosionParticles.instantiate(world(), at + lift, rexo::Quat::identity());
}

}  // namespace game
