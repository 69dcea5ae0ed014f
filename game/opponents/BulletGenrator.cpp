/*
 * Fires pooled projectiles from one shoot point, with every point taking its child number from the
 * same static counter.
 */
#include "game/opponents/BulletGenrator.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/MyBullet.h"

namespace game {

void BulletGenrator::Start() {
    if (rexo::Transform* aim = AimAt.get()) transform().lookAt(aim->position());
}

void BulletGenrator::shootBullet(rexo::Transform*) {
    if (rexo::ParticleSystem* flash = FireeEffect.get()) flash->play();
    // Wrapping comes before use: after child 47 the counter holds 48, so the next shot takes child
    // 0.
    if (mb_ulletCount >= kRing) mb_ulletCount = 0;
    BulletType* hub = BulletType::mee.get();
    if (MyBullet* bullet = hub ? BulletType::BulletAt(hub->AllBullets, mb_ulletCount) : nullptr) {
        bullet->Launch(transform().position());
        bullet->Trans = TargetPos;
    }
    // Advances even when no projectile was found, so a gap in the container costs one shot and
    // does not block the ring.
    ++mb_ulletCount;
}

}  // namespace game
