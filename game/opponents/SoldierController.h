#pragma once
// A soldier ("Soldier"). Once the dinosaur has come within MakeMoveFromDistance (or after the level's start
// with AutoStart) it walks towards the dinosaur, stops where its path is stopDistance long and fires its
// rifle: a ray from the muzzle; a shot that finds the dinosaur hurts it 0.2 s later. It dies from any body
// contact with the dinosaur, its projectiles and barrel blasts.
//
// `RecieveDamage`, `IsFixedPostion` and `DinoVisible` are spelled as the rest of the game calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace rexo

namespace game {

class SoldierController : public rexo::Behaviour {
  public:
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kMoveCheck = 0.25f;  // the move check's interval and first delay
    static constexpr float kFirstShot = 0.1f;   // after the move check finds the soldier in range
    static constexpr float kMinShootSpeed = 1.5f;
    static constexpr float kAimRaise = 8.0f;  // the rifle aims this far above the target's position
    static constexpr float kShotRange = 200.0f;
    static constexpr float kHitDelay = 0.2f;
    static constexpr float kRemoveDelay = 3.0f;
    // "AnimCount" values.
    static constexpr int kAnimWalk = 5, kAnimShoot = 10, kAnimDead = 20;

    bool IsFixedPostion = false;  // never moves; still turns and shoots
    float MainHealth = 100;
    float personHealth = 100;
    rexo::Ref<rexo::GameObject> HealthObj;  // local scale (personHealth / MainHealth, 0.9, 0.9)
    rexo::Ref<rexo::ParticleSystem> Fire_Particle;
    rexo::Ref<rexo::GameObject> BloodObj;
    rexo::Ref<rexo::Transform> Bullet_Pos;  // muzzle: origin and direction of the shot ray
    rexo::Ref<rexo::Animator> _animator;
    float mf_Walkspeed = 3.5f;
    float mf_ShootSpeed = 1.5f;  // seconds between shots, raised to at least 1.5
    rexo::Ref<rexo::NavMeshAgent> agent;
    rexo::Ref<rexo::GameObject> mg_CurrentTargetObj;
    rexo::Ref<rexo::GameObject> DestroyObj;
    int stopDistance = 120;
    bool isShooting = false;
    bool isMoving = true;
    bool CanFollow = false;
    bool AutoStart = false;
    float StartWithDelay = 0.5f;
    int MakeMoveFromDistance = 150;
    bool mb_IsActive = true;  // allows the per-frame walking control
    bool IsKilled = false;
    rexo::Vec3 targetPosition, direction;  // working values of the shot ray
    bool DinoVisible = false;
    float DamagePercent = 2;
    rexo::Ref<rexo::GameObject> obj_MapUI;

    // Takes mdamage health points, or the selected dinosaur's damage for 0; at no health left the soldier
    // dies and is retagged "SecondHit".
    void RecieveDamage(int mdamage);
    void Call_Death();
    void StartFollowing() { CanFollow = true; }
    void DisableUI();

  protected:
    void Start() override;
    void Update() override;

  private:
    void StartSoldier();
    void MoveTowardsObj();
    void ShootPlayer();
    void ShotDino();
    void repeatMoveCheck();
    void walkControl();
    float remaining() const;
    void setAnim(int count) const;
    void chase() const;
};

}  // namespace game
