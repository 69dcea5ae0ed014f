/*
 * Links the fire control to the pooled projectiles through one static hub. StartShooting sets
 * CanShoot and starts a routine that fires volleys while the flag stays set, and each volley
 * passes through the shoot points of the selected dinosaur. Armed opponents skip that loop and
 * call LaunchArmyShot, which uses the second container.
 */
#include "game/opponents/BulletType.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/joystick.h"
#include "game/level/Dino_Obj.h"
#include "game/opponents/BulletGenrator.h"
#include "game/opponents/MyBullet.h"

namespace game {

rexo::Ref<BulletType> BulletType::mee;

void BulletType::StartShooting() {
    // Must be set before the routine starts, because the loop tests it before its first volley.
    CanShoot = true;
    startRoutine(Shootwithloop());
    world().subsystem<rexo::Sticks>().Isdraging = true;
}

void BulletType::StopShooting() {
    CanShoot = false;
    world().subsystem<rexo::Sticks>().Isdraging = false;
}

rexo::Routine BulletType::Shootwithloop() {
    while (CanShoot) {
        ShootFromDino();
        co_await rexo::WaitSeconds{kVolleyInterval};
    }
}

void BulletType::ShootFromDino() {
    Dino_Obj* dino = Dino_Obj::mee.get();
    if (!dino) return;
    // Each point takes the next child of the shared ring of 48. With three points a child comes
    // round again after 16 volleys, about 3.2 s.
    for (const rexo::Ref<BulletGenrator>& point : dino->ShootPoint)
        if (BulletGenrator* p = point.get())
            p->shootBullet(dino->TargetPoint ? &dino->TargetPoint->transform() : nullptr);
    if (rexo::AudioSource* sound = Sound_Bullet.get()) sound->play();
}

MyBullet* BulletType::BulletAt(const rexo::Ref<rexo::GameObject>& container, int n) {
    rexo::GameObject* c = container.get();
    rexo::Transform* child = c ? c->transform().child(n) : nullptr;
    return child ? child->gameObject().getComponent<MyBullet>() : nullptr;
}

void BulletType::LaunchArmyShot(int n, const rexo::Transform& muzzle) {
    BulletType* hub = mee.get();
    MyBullet* bullet = hub ? BulletAt(hub->AllBullets_Ai, n) : nullptr;
    if (!bullet) return;
    rexo::Quat facing = muzzle.rotation();
    // Army shots are launched with a facing; the dinosaur's get only a position and then a target
    // to steer to.
    bullet->Launch(muzzle.position(), &facing);
}

}  // namespace game
