#pragma once
// A jeep with a mounted gun: it drives to the scene object "Dino_OLD", stops within 35 units of it, and keeps
// turning its gun towards the "Player" object and firing muzzle flashes. It deals no damage and has no
// health.
//
// `VehicleFire_Delay`, `TimetoAim` and `Is_TyreRot` are spelled as the scene names them.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/quat.h"

namespace rexo {
class NavMeshAgent;
}

namespace game {

class JeepController : public rexo::Behaviour {
  public:
    enum class e_ShootTarget { Dino = 0, Egg = 1 };

    static constexpr float kMaxSpeed = 15;
    static constexpr float kMinFireDelay = 1.5f;
    static constexpr float kArrive = 35;  // the jeep stops and shoots within this distance of its goal
    static constexpr float kMoveCheck = 0.25f;
    static constexpr float kAimStep = 0.01f;
    static constexpr float kAimLift = 0.07f;       // the gun's aim is kept this close to level
    static constexpr float kFlashLifetime = 1.0f;  // a muzzle flash copy is removed after this long

    e_ShootTarget m_ShootTarget = e_ShootTarget::Dino;  // no behaviour reads it
    rexo::Ref<rexo::GameObject> mg_MovetoPos;           // "Dino_OLD", found at creation
    rexo::Ref<rexo::GameObject> mg_CurrentTargetObj;    // the "Player" object, found at creation
    rexo::Ref<rexo::GameObject> Gun;
    rexo::Ref<rexo::GameObject> Bullet_Pos;
    float Vehicle_Speed = 1;  // capped at 15
    float VehicleFire_Delay = 1.5f;
    float donePercentage = 0, ShootAngle = 0, TimetoAim = 0;
    rexo::Vec3 Shoot_Direction;
    rexo::Quat AimDirection;
    rexo::Ref<rexo::NavMeshAgent> agent;
    std::vector<rexo::Ref<rexo::GameObject>> VehicleTyres;
    float TyreRotation_Speed = 360;  // degrees per second
    bool Is_TyreRot = false;
    rexo::Prefab Muzzle_Effect;  // copied for every shot
    bool mb_IsActive = true;
    bool isShooting = false;
    bool isMoving = true;
    rexo::Ref<rexo::GameObject> obj_MapUI;

    void DisableUI();

  protected:
    void Start() override;
    void Update() override;

  private:
    void MoveTowardsObj();
    void VehicleAim();
    void VehicleShoot();
    void repeatMoveCheck();
    void repeatAim(float delay);
    float remaining() const;
};

}  // namespace game
