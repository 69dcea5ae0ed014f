/*
 * Runs a soldier through two loops that share CanFollow, isMoving and isShooting: walkControl
 * steers and animates every frame, while the slower MoveTowardsObj check starts the shooting timer
 * once the path is short enough. ShootPlayer aims, casts the ray and schedules ShotDino, which
 * does the harm a moment later. RecieveDamage leads to Call_Death, which cancels the timers and
 * sets IsKilled to stop the rest.
 */
#include "game/opponents/SoldierController.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "game/level/DinoCollider.h"
#include "game/level/LevelServices.h"
#include "game/opponents/LevelState.h"

namespace game {

void SoldierController::Start() {
    if (rexo::NavMeshAgent* a = agent.get()) {
        a->warp(transform().position());
        a->speed = mf_Walkspeed;
        a->autoBraking = true;
    }
    if (rexo::GameObject* bar = HealthObj.get()) {
        rexo::Vec3 at = bar->transform().localPosition();
        bar->transform().setLocalPosition({at.x, at.y, -0.08f});
    }
    invoke("StartSoldier", kStartDelay, [this] { StartSoldier(); });
}

void SoldierController::StartSoldier() {
    // This is an interval, so the minimum limits the rate of fire: 0.5 becomes 1.5 seconds, while
    // 2 stays 2.
    mf_ShootSpeed = std::max(mf_ShootSpeed, kMinShootSpeed);
    // The target is picked only now, replacing one set earlier; while there is none, chase gives
    // the agent no destination.
    mg_CurrentTargetObj = SelectedDino();
    repeatMoveCheck();
}

void SoldierController::repeatMoveCheck() {
    invokeRepeating("MoveTowardsObj", kMoveCheck, kMoveCheck, [this] { MoveTowardsObj(); });
}

float SoldierController::remaining() const {
    const rexo::NavMeshAgent* a = agent.get();
    // Without an agent the distance counts as 0, so the soldier is taken to be in range and can
    // still shoot.
    return a ? a->remainingDistance() : 0.0f;
}

void SoldierController::setAnim(int count) const {
    if (rexo::Animator* animator = _animator.get()) animator->setInteger("AnimCount", count);
}

void SoldierController::chase() const {
    rexo::NavMeshAgent* a = agent.get();
    rexo::GameObject* target = mg_CurrentTargetObj.get();
    if (!IsFixedPostion && a && a->isActiveAndEnabled() && target)
        a->setDestination(target->transform().position());
}

void SoldierController::MoveTowardsObj() {
    if (!MissionsStarted() || !CanFollow) return;
    chase();
    float left = remaining();
    if (left <= static_cast<float>(stopDistance) && !isShooting) {
        isShooting = true;
        setAnim(kAnimShoot);
        invokeRepeating("ShootPlayer", kFirstShot, mf_ShootSpeed, [this] { ShootPlayer(); });
        // The check stops itself once shooting begins; walkControl starts it again when the target
        // gets out of range.
        cancelInvoke("MoveTowardsObj");
        return;
    }
    if (isShooting && left > static_cast<float>(stopDistance)) {
        isShooting = false;
        repeatMoveCheck();
    }
}

void SoldierController::Update() {
    if (MissionsStarted() && AutoStart) {
        // Cleared at once so that the following frames don't schedule the start again.
        AutoStart = false;
        invoke("StartFollowing", StartWithDelay, [this] { StartFollowing(); });
    }
    if (MissionsStarted() && CanFollow && !IsKilled && mb_IsActive) walkControl();
    // This may open before the missions have started, but walking still waits for MissionsStarted.
    // CanFollow isn't cleared here, so a dinosaur that moves away again is still followed.
    if (!CanFollow && DistanceToDino(transform().position()) <= static_cast<float>(MakeMoveFromDistance))
        CanFollow = true;
}

void SoldierController::walkControl() {
    chase();
    rexo::NavMeshAgent* a = agent.get();
    float left = remaining();
    // Acts only when stopDistance is crossed, not on every frame. At the default 120, a path
    // growing from 119 to 121 resumes the agent, and one shrinking back to 120 stops it.
    if (!isMoving && left > static_cast<float>(stopDistance)) {
        isMoving = true;
        if (a) a->resume();
        setAnim(kAnimWalk);
        repeatMoveCheck();
    } else if (isMoving && left <= static_cast<float>(stopDistance)) {
        isMoving = false;
        if (a) a->stop();
        setAnim(kAnimShoot);
    }
}

void SoldierController::ShootPlayer() {
    if (!CanFollow || IsKilled || HoldFire()) return;
    rexo::GameObject* target = mg_CurrentTargetObj.get();
    rexo::Transform* muzzle = Bullet_Pos.get();
    if (!target || !muzzle) return;
    if (rexo::Animator* animator = _animator.get()) animator->pose();  // the rifle hangs on the body
    rexo::Vec3 at = target->transform().position();
    // Upright: the soldier turns about its up axis only.
    transform().lookAt({at.x, transform().position().y, at.z});
    // The body turns first because the muzzle moves with it; only then is the muzzle aimed and its
    // ray read. A target at height 0 is aimed at height 8.
    muzzle->lookAt(at + rexo::Vec3{0, kAimRaise, 0});
    targetPosition = muzzle->position();
    direction = muzzle->forward();
    rexo::RaycastHit hit;
    if (!world().subsystem<rexo::PhysicsWorld>().raycast(targetPosition, direction, kShotRange, hit)) return;
    // If the ray meets something else, such as cover, there is no flash and no hit is scheduled.
    DinoVisible = hit.gameObject->name() == "Dino";
    if (!DinoVisible) return;
    if (rexo::ParticleSystem* flash = Fire_Particle.get()) flash->play();
    invoke("ShotDino", kHitDelay, [this] { ShotDino(); });
}

void SoldierController::ShotDino() {
    // Checked again because HoldFire may have changed during the delay since the shot.
    if (!DinoVisible || HoldFire()) return;
    HurtDino(DamagePercent, DinoHurt{true, 0});
}

void SoldierController::RecieveDamage(int mdamage) {
    personHealth -= mdamage == 0 ? SelectedDinoDamage() : static_cast<float>(mdamage);
    // With MainHealth 100, a hit of 10 on 30 points leaves 20 and a bar scaled to 0.2. A fill of
    // exactly 0 already means death.
    float fill = personHealth / MainHealth;
    if (rexo::GameObject* bar = HealthObj.get()) bar->transform().setLocalScale({fill, 0.9f, 0.9f});
    if (fill > 0) return;
    Call_Death();
    gameObject().setTag("SecondHit");
}

void SoldierController::Call_Death() {
    rexo::log::info("army", "---- OLD Count :::: " + std::to_string(DinoCollider::Count_Soldier));
    KillCountStep(KillKind::Soldier, transform().position());
    // Drops the move check, the shooting timer and a hit still on its way. It must come before the
    // removal is scheduled below, or that would be cancelled as well.
    cancelInvoke();
    if (rexo::GameObject* blood = BloodObj.get()) blood->setActive(true);
    IsKilled = true;
    if (rexo::NavMeshAgent* a = agent.get()) a->stop();
    setAnim(kAnimDead);
    if (rexo::GameObject* gun = DestroyObj.get()) gun->setActive(false);
    if (rexo::GameObject* bar = HealthObj.get(); bar && bar->transform().parent())
        bar->transform().parent()->gameObject().setActive(false);
    // As a trigger the body no longer blocks anything, yet overlaps with it are still reported.
    if (auto* box = gameObject().getComponent<rexo::BoxCollider>()) box->setTrigger(true);
    CheckLevelTarget();
    invoke("DestroySoldier", kRemoveDelay, [this] { gameObject().setActive(false); });
}

void SoldierController::DisableUI() {
    if (rexo::GameObject* marker = obj_MapUI.get()) marker->setActive(false);
}

}  // namespace game
