#pragma once
// One shoot point of a dinosaur body: launches the next of the dinosaur's pooled projectiles from here,
// steering towards TargetPos. The ring counter is shared by every shoot point.
//
// `BulletGenrator` and `mb_ulletCount` are spelled as the dinosaur's record names them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class ParticleSystem;
class Transform;
}  // namespace rexo

namespace game {

class BulletGenrator : public rexo::Behaviour {
  public:
    static constexpr int kRing = 48;  // the dinosaur's projectiles in use

    static inline int mb_ulletCount = 0;  // next child of BulletType::AllBullets

    rexo::Ref<rexo::ParticleSystem> FireeEffect;  // muzzle flash
    rexo::Ref<rexo::Transform> TargetPos;         // steering target of the projectiles fired here
    rexo::Ref<rexo::Transform> AimAt;             // faced once, at creation (the dinosaur's TargetPoint)

    // Launches one projectile; pointObj (the dinosaur's aim object) is not used.
    void shootBullet(rexo::Transform* pointObj);

  protected:
    void Start() override;
};

}  // namespace game
