/*
 * Runs the jeep as two linked loops. While the jeep is active, Update refreshes the agent's
 * destination and stops or resumes it at the kArrive distance; the timed MoveTowardsObj switches
 * between driving and shooting at that same distance. Shooting is a chain of timers: VehicleAim
 * repeats until the gun has turned fully, then schedules VehicleShoot, which starts the aiming
 * again. MoveTowardsObj cancels itself once shooting begins, so Update has to start it again when
 * the goal moves out of reach.
 */
#include "game/opponents/JeepController.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"

namespace game {

void JeepController::Start() {
    // The cap comes before the copy into the agent below, because the agent keeps the speed it is
    // given here.
    Vehicle_Speed = std::min(Vehicle_Speed, kMaxSpeed);
    agent = gameObject().getComponent<rexo::NavMeshAgent>();
    rexo::NavMeshAgent* a = agent.get();
    if (a) {
        a->warp(transform().position());
        a->speed = Vehicle_Speed;
        a->autoBraking = true;
    }
    VehicleFire_Delay = std::max(VehicleFire_Delay, kMinFireDelay);
    mg_MovetoPos = world().find("Dino_OLD");
    mg_CurrentTargetObj = world().findWithTag("Player");
    if (a && mg_MovetoPos) a->setDestination(mg_MovetoPos->transform().position());
    repeatMoveCheck();
}

void JeepController::repeatMoveCheck() {
    invokeRepeating("MoveTowardsObj", kMoveCheck, kMoveCheck, [this] { MoveTowardsObj(); });
}

void JeepController::repeatAim(float delay) {
    invokeRepeating("VehicleAim", delay, kAimStep, [this] { VehicleAim(); });
}

// Without an agent the distance is 0, which counts as arrived, so the first MoveTowardsObj check
// goes straight to aiming.
float JeepController::remaining() const {
    const rexo::NavMeshAgent* a = agent.get();
    return a ? a->remainingDistance() : 0.0f;
}

void JeepController::Update() {
    if (Is_TyreRot) {
        float degrees = TyreRotation_Speed * world().clock().deltaTime();
        for (const rexo::Ref<rexo::GameObject>& tyre : VehicleTyres)
            if (rexo::GameObject* t = tyre.get()) t->transform().rotate(rexo::Vec3::left(), degrees);
    }
    if (!mb_IsActive) return;
    rexo::NavMeshAgent* a = agent.get();
    if (!a || !a->isActiveAndEnabled()) return;
    if (rexo::GameObject* goal = mg_MovetoPos.get()) a->setDestination(goal->transform().position());
    float left = remaining();
    if (!isMoving && left > kArrive) {
        isMoving = true;
        a->resume();
        repeatMoveCheck();
    } else if (isMoving && left <= kArrive) {
        isMoving = false;
        a->stop();
    }
}

void JeepController::MoveTowardsObj() {
    Is_TyreRot = true;
    float left = remaining();
    if (left <= kArrive && !isShooting) {
        Is_TyreRot = false;
        isShooting = true;
        repeatAim(0.001f);
        cancelInvoke("MoveTowardsObj");
    } else if (isShooting && left > kArrive) {
        isShooting = false;
        Is_TyreRot = true;
        repeatMoveCheck();
        cancelInvoke("VehicleAim");
    }
}

void JeepController::VehicleAim() {
    rexo::GameObject* target = mg_CurrentTargetObj.get();
    rexo::GameObject* gun = Gun.get();
    if (!target || !gun) return;
    rexo::Transform& g = gun->transform();
    Shoot_Direction = (target->transform().position() - g.position()).normalized();
    // Clamped after normalising, so the limit does not depend on how far away the target is.
    Shoot_Direction.y = std::clamp(Shoot_Direction.y, -kAimLift, kAimLift);
    AimDirection = rexo::Quat::lookRotation(Shoot_Direction);
    ShootAngle = rexo::Quat::angle(g.rotation(), AimDirection);
    TimetoAim = ShootAngle / 100;
    float dt = world().clock().deltaTime();
    // The time left shrinks with the angle, so the gun turns at a steady rate. An angle of 50
    // gives 0.5 s; with a frame of 0.02 s the step is 0.04 of the way, or 2. At an angle of 2 the
    // fraction reaches 1 and the turn ends.
    donePercentage = TimetoAim > 0 ? std::min(1.0f, dt / TimetoAim) : 1.0f;
    g.setRotation(rexo::Quat::slerp(g.rotation(), AimDirection, donePercentage));
    // The exact comparison works because std::min returns the literal 1 once the step covers the
    // rest.
    if (donePercentage != 1.0f) return;
    cancelInvoke("VehicleAim");
    invoke("VehicleShoot", VehicleFire_Delay, [this] { VehicleShoot(); });
    donePercentage = 0;
}

void JeepController::VehicleShoot() {
    // Returning here ends the chain, as the next round of aiming is started only at the end of
    // this method.
    if (!mb_IsActive) return;
    if (rexo::GameObject* muzzle = Bullet_Pos.get()) {
        if (rexo::GameObject* flash =
                Muzzle_Effect.instantiate(world(), muzzle->transform().position(),
                                          muzzle->transform().rotation(), &muzzle->transform())) {
            flash->transform().setLocalPosition({});
            // A rotation, not the zero quaternion.
            flash->transform().setLocalRotation(rexo::Quat::identity());
            world().destroy(*flash, kFlashLifetime);
        }
    }
    repeatAim(kAimStep);
}

void JeepController::DisableUI() {
    if (rexo::GameObject* marker = obj_MapUI.get()) marker->setActive(false);
}

}  // namespace game
