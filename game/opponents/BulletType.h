#pragma once
// The level's projectile hub: the two containers of pooled projectiles (the dinosaur's and the army's) and
// the dinosaur's fire loop, which runs from StartShooting to StopShooting and fires a volley every 0.2 s.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class GameObject;
class Transform;
}  // namespace rexo

namespace game {

class MyBullet;

class BulletType : public rexo::Behaviour {
  public:
    static constexpr float kVolleyInterval = 0.2f;

    static rexo::Ref<BulletType> mee;

    rexo::Ref<rexo::GameObject> AllBullets;     // the dinosaur's projectiles (children 0 to 47 are used)
    rexo::Ref<rexo::GameObject> AllBullets_Ai;  // shared by every armed opponent
    rexo::Ref<rexo::AudioSource> Sound_Bullet;  // once per volley
    bool CanShoot = false;                      // the fire control is held

    // Fire control engaged: the loop fires at once and then every 0.2 s. Raises the joystick's dragging flag
    // so that the touch-look camera does not turn the view.
    void StartShooting();
    void StopShooting();
    // One volley: every shoot point of the selected dinosaur, in order, then the shot sound.
    void ShootFromDino();

    // Child n of a container as a projectile (null when there is no such child).
    static MyBullet* BulletAt(const rexo::Ref<rexo::GameObject>& container, int n);
    // Launches child n of the live hub's army container from a muzzle, along its facing.
    static void LaunchArmyShot(int n, const rexo::Transform& muzzle);

  protected:
    void Awake() override { mee = this; }

  private:
    rexo::Routine Shootwithloop();
};

}  // namespace game
