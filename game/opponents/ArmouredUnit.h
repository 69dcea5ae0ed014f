#pragma once
// The life cycle that tanks, rocket launchers, statues, mail boxes and robots share: health and its bar, the
// chase target, the aim pivot, shots from the army's projectile pool with their delayed hit on the dinosaur,
// and the death: blast, knock-away towards -x, parts thrown apart, the kill count step and the mission check.
// TanksAi and Robot_AI add their start rules, schedules and what differs at death.
//
// `RecieveDamage`, `CoorectionHeight`, `IsFixedPostion` and `force_obj` are spelled as the game calls them.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace rexo

namespace game {

class ArmouredUnit : public rexo::Behaviour {
  public:
    static constexpr float kSetTargetDelay = 1.0f;
    static constexpr float kFirstShot =
        0.2f;  // a shooting schedule's first shot comes this long after it starts
    static constexpr float kHitDelay = 0.5f;  // a shot hurts the dinosaur this long after it leaves
    static constexpr float kBodyLifetime = 3.0f;

    bool HasGun = true;        // may fire and hurt the dinosaur
    bool NeedRotation = true;  // the aim pivot turns towards the target every frame
    float TankMainHealth = 100;
    float CoorectionHeight = 10;  // added to the target's height when aiming
    float TankHealth = 100;
    rexo::Ref<rexo::GameObject> HealthObj;  // its x scale shows TankHealth / TankMainHealth
    rexo::Ref<rexo::NavMeshAgent> m_agent;
    rexo::Ref<rexo::GameObject> TargetPos;  // the chased object: the selected dinosaur, 1 s after creation
    bool CanFollow = false;                 // started: chasing and aiming
    rexo::Ref<rexo::GameObject> RefPoint;   // aim pivot
    rexo::Ref<rexo::GameObject> firepoint;  // muzzle: origin and direction of shots and of the visibility ray
    rexo::Ref<rexo::GameObject> BlastEffect;
    bool IsBlasted = false;
    bool StartedFollowing = false;                                // the distance start has fired
    std::vector<rexo::Ref<rexo::Rigidbody>> ChildObjectForBlast;  // thrown apart at death
    rexo::Ref<rexo::GameObject> DestroyObj;                       // hidden at death
    rexo::Ref<rexo::GameObject> Nextmission;  // if set, this death ends the current mission
    rexo::Vec3 targetPosition, direction;     // working values of the visibility ray
    float DamagePercent = 2;
    bool IsFixedPostion = false;
    bool DinoVisible = false;
    int MakeMoveFromDistance = 180;
    int BulletCount = 0;  // next child of the army's projectile container
    int force_obj = 50;   // knock-away strength at death
    // Copied where the unit dies, so that the blast shows even where BlastEffect is switched off again.
    rexo::Prefab DeathBlast;

    // Takes damge health points, or the selected dinosaur's damage for 0; at no health left the unit dies.
    void RecieveDamage(int damge);
    virtual void StartFollowing() = 0;
    void Settarget();
    virtual void shotNow() = 0;
    // The delayed hit of a shot; it does not depend on where the projectile went.
    void ShotDino();
    // The death: kill count step by tag, retagging, the knock-away of obj, parts thrown, the mission check.
    void ForceObj(int speed, rexo::GameObject& obj, bool _remove, bool noY);

  protected:
    void Start() override;
    // Launches child BulletCount of the army's projectiles from firepoint.
    void launch() const;
    // Turns the aim pivot towards the target raised by CoorectionHeight.
    void aimPivot();
    // Chases the target over the navigation mesh unless fixed in place.
    void chase();
    // What a kind adds to its death: the agent, the health bar's parent, the animator.
    virtual void blasted() = 0;

  private:
    void throwParts(int speed) const;
};

}  // namespace game
