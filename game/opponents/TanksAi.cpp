/*
 * Drives several kinds of armoured gun units, told apart by Istanker, IsRocketLauncher and HasGun.
 * Update applies the start rules, then chases and aims; LateUpdate casts the muzzle ray and stores
 * the result in DinoVisible; shotNow, on its own timer, reads that result. Nothing but the start
 * rules runs each frame until CanFollow is set, and IsBlasted ends aiming, looking and shooting.
 */
#include "game/opponents/TanksAi.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "game/opponents/LevelState.h"

namespace game {

void TanksAi::Update() {
    startRules();
    if (!CanFollow) return;
    if (Istanker) chase();
    if (IsBlasted) return;
    aimPivot();
    if (Istanker || IsRocketLauncher) turnGun();
}

// The muzzle ray of the frame, after every unit has aimed: the rays of all units then see one synchronised
// physics world.
void TanksAi::LateUpdate() {
    if (CanFollow && !IsBlasted && HasGun) look();
}

void TanksAi::startRules() {
    // AutoStart is cleared below but IsFixedPostion stays set, so runOnce is what keeps the
    // delayed start from being scheduled every frame.
    if (MissionsStarted() && (AutoStart || IsFixedPostion) && runOnce) {
        AutoStart = false;
        runOnce = false;
        invoke("StartFollowing", StartWithDelay, [this] { StartFollowing(); });
    }
    if (!StartedFollowing &&
        DistanceToDino(transform().position()) <= static_cast<float>(MakeMoveFromDistance)) {
        StartedFollowing = true;
        StartFollowing();
    }
}

void TanksAi::StartFollowing() {
    if (!LevelRunning()) return;
    CanFollow = true;
    invokeRepeating("shotNow", kFirstShot, IsRocketLauncher ? kRocketRate : ShootRate, [this] { shotNow(); });
}

void TanksAi::turnGun() {
    rexo::GameObject* pivot = RefPoint.get();
    if (!pivot) return;
    // Splits the pivot's aim between two parts: for angles (10, 40, 0) the turret gets the yaw of
    // 40 and the cannon the pitch of 10. It must run after aimPivot, or the gun would show the
    // previous frame's aim.
    rexo::Vec3 aim = pivot->transform().localEulerAngles();
    if (rexo::GameObject* turret = Uperpart_obj.get()) turret->transform().setLocalEulerAngles({0, aim.y, 0});
    if (rexo::GameObject* cannon = Cannon_obj.get()) cannon->transform().setLocalEulerAngles({aim.x, 0, 0});
}

void TanksAi::look() {
    rexo::GameObject* muzzle = firepoint.get();
    if (!muzzle) return;
    targetPosition = muzzle->transform().position();
    direction = muzzle->transform().forward();
    rexo::RaycastHit hit;
    // The ray is shorter than the starting distance by kRayShortening, so a unit may already be
    // following while the dinosaur is still beyond its sight.
    float length = static_cast<float>(MakeMoveFromDistance - kRayShortening);
    if (world().subsystem<rexo::PhysicsWorld>().raycast(targetPosition, direction, length, hit))
        DinoVisible = hit.gameObject->name() == "Dino";
}

void TanksAi::shotNow() {
    if (IsBlasted) {
        cancelInvoke();
        return;
    }
    if (!HasGun || HoldFire()) return;
    if (IsRocketLauncher) {
        // Rocket launchers fire without asking for DinoVisible. Their count wraps after 9, that of
        // the other units after 20, both before launch.
        if (BulletCount > 9) BulletCount = 0;
        if (rexo::ParticleSystem* flash = fireEffect.get()) flash->play();
    } else {
        // Leaving here keeps the count unchanged, so only real shots advance it.
        if (!DinoVisible) return;
        if (rexo::ParticleSystem* flash = fireEffect.get()) flash->play();
        rexo::log::info("army", "---- Shooting");
        if (BulletCount > 20) BulletCount = 0;
    }
    launch();
    ++BulletCount;
    invoke("ShotDino", kHitDelay, [this] { ShotDino(); });
}

void TanksAi::blasted() {
    if (Istanker || IsRocketLauncher)
        if (rexo::NavMeshAgent* agent = m_agent.get()) agent->setEnabled(false);
    if (IsRocketLauncher)
        if (rexo::GameObject* bar = HealthObj.get(); bar && bar->transform().parent())
            bar->transform().parent()->gameObject().setActive(false);
}

}  // namespace game
