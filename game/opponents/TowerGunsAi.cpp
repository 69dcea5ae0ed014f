/*
 * Keeps two activities going that meet only in a few flags. The per-frame update turns the gun and
 * records whether the dinosaur is in range and in the muzzle's line; a repeating timer reads those
 * flags and fires. A shot does no harm by itself but schedules a hit, which looks at the flags
 * again. Damage to the tower arrives separately and shows on its bar.
 */
#include "game/opponents/TowerGunsAi.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "game/level/LevelServices.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/LevelState.h"

namespace game {

void TowerGunsAi::Start() {
    invokeRepeating("shotNow", kFirstShot, kShootRate, [this] { shotNow(); });
}

void TowerGunsAi::Update() {
    rexo::GameObject* dino = SelectedDino();
    if (!dino) return;
    const rexo::Vec3 at = dino->transform().position();
    transform().lookAt(at + rexo::Vec3{0, kAimRaise, 0});
    StartShooting = rexo::Vec3::distance(transform().position(), at) <= kRange;
    rexo::GameObject* muzzle = firepoint.get();
    if (!StartShooting || !muzzle) return;
    targetPosition = muzzle->transform().position();
    direction = muzzle->transform().forward();
    rexo::RaycastHit hit;
    // A ray that strikes nothing leaves DinoVisible alone, so the previous answer stands until
    // some object is hit.
    if (world().subsystem<rexo::PhysicsWorld>().raycast(targetPosition, direction, kRange, hit))
        DinoVisible = hit.gameObject->name() == "Dino";
}

void TowerGunsAi::shotNow() {
    if (!StartShooting || !DinoVisible || HoldFire()) return;
    if (rexo::ParticleSystem* flash = fireEffect.get()) flash->play();
    // Tested before use, so the numbers passed on run from 0 to 20; after shot 20 the count is 21
    // and the next shot starts again at 0.
    if (BulletCount > kLastChild) BulletCount = 0;
    if (rexo::GameObject* muzzle = firepoint.get())
        BulletType::LaunchArmyShot(BulletCount, muzzle->transform());
    ++BulletCount;
    invoke("ShotDino", kHitDelay, [this] { ShotDino(); });
}

void TowerGunsAi::ShotDino() {
    if (!DinoVisible || HoldFire()) return;
    HurtDino(DamagePercent, {.bloodFlash = false, .failDelay = 0});
}

void TowerGunsAi::RecieveDamage() {
    TankHealth -= SelectedDinoDamage();
    const float fill = TankHealth / TankMainHealth;
    if (rexo::GameObject* bar = HealthObj.get()) bar->transform().setLocalScale({fill, 0.9f, 0.9f});
    if (fill > 0) return;
    gameObject().setTag("SecondHit");
    IsBlasted = true;
    if (rexo::GameObject* blast = BlastEffect.get()) blast->setActive(true);
    if (rexo::NavMeshAgent* agent = m_agent.get()) agent->setEnabled(false);
}

}  // namespace game
