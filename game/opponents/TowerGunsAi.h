#pragma once
// A fixed gun tower. It always faces the dinosaur, from its creation on, and while the dinosaur is within 80
// units and its muzzle ray last found the dinosaur it fires every 2 s; each shot takes DamagePercent off the
// dinosaur 0.5 s later, without the blood flash. It fires before the missions start, too.
//
// `RecieveDamage` and `DamagePercent` are spelled as the game calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
class NavMeshAgent;
class ParticleSystem;
}  // namespace rexo

namespace game {

class TowerGunsAi : public rexo::Behaviour {
  public:
    static constexpr float kFirstShot = 1, kShootRate = 2, kHitDelay = 0.5f;
    static constexpr float kRange = 80;
    static constexpr float kAimRaise = 5;
    static constexpr int kLastChild = 20;

    float TankMainHealth = 100;
    float TankHealth = 100;
    rexo::Ref<rexo::GameObject> HealthObj;  // local scale (TankHealth / TankMainHealth, 0.9, 0.9)
    bool IsBlasted = false;
    rexo::Ref<rexo::GameObject> BlastEffect;
    bool StartShooting = false;  // the dinosaur is within 80 units
    rexo::Ref<rexo::NavMeshAgent> m_agent;
    rexo::Ref<rexo::GameObject> firepoint;
    rexo::Vec3 targetPosition, direction;  // working values of the line-of-fire ray
    bool DinoVisible = false;              // the last ray that hit something hit the dinosaur
    int BulletCount = 0;
    rexo::Ref<rexo::ParticleSystem> fireEffect;
    float DamagePercent = 5;

    // Takes the selected dinosaur's damage; at no health left the tower is marked destroyed, which does not
    // stop it firing.
    void RecieveDamage();
    void shotNow();
    // The delayed hit of a shot.
    void ShotDino();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
