#pragma once
// A turret with a horizontal (yaw) and a vertical (pitch) axis, turn limits and weapons. Every
// searchTimeDelay seconds it looks for the closest object tagged EnemiesTag; range is compared with the
// squared distance (the default 300 is about 17.3 units). Each frame, after all other per-frame work, its
// axes turn towards the target by at most SpeedTurn / 10 degrees; fully turned, within the limits and
// closer than 0.75 x range (squared) its weapons fire by their animator's trigger "Fire". The reload
// counters count frames in steps of 0.01.
//
// `Weap`, `UpConstraint` and `originalBarrel` are spelled as the scene names them.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace rexo {
class Animator;
class GameObject;
class Transform;
}  // namespace rexo

namespace game {

class TurretTurn : public rexo::Behaviour {
  public:
    struct WeaponRecord {
        rexo::Ref<rexo::Transform> Weapon;  // carries the animator
        float FireRate = 1;                 // reload count
    };

    static constexpr float kReloadStep = 0.01f;
    static constexpr float kFireShare = 0.75f;  // of range: the squared distance below which it fires

    rexo::Ref<rexo::Transform> HorizontalAxis;
    rexo::Ref<rexo::Transform> VerticalAxis;  // may be HorizontalAxis itself
    std::string EnemiesTag;
    rexo::Vec3 Target;
    float range = 300;  // compared with squared distances
    float SpeedTurn = 50;
    float HorizontalConstraint = 90;
    float UpConstraint = 90;
    float DownConstraint = -90;
    std::vector<WeaponRecord> Weap;
    rexo::Ref<rexo::Animator> animatorWeap;
    std::vector<float> nextFire;
    rexo::Vec3 dirToTarget;
    rexo::Quat newRotationX, newRotationY;
    float TargetDistance = 0;
    bool TargetON = false;
    rexo::Quat HorizontalAxis_v, VerticalAxis_v;
    rexo::Quat original, originalBarrel;
    rexo::Vec3 dirXZ, forwardXZ, dirYZ, forwardYZ;
    float searchTimeDelay = 0.1f;

    // The search, for the turret's whole life.
    virtual rexo::Routine FindClosestTarget();

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void rest(rexo::Transform& yaw, rexo::Transform& pitch);
    void aim(rexo::Transform& yaw, rexo::Transform& pitch);
    void fire();
    void setPitch(rexo::Transform& pitch) const;
    float maxTurn() const { return SpeedTurn / 10; }
};

// The active objects of each tag the turrets hunt, found once a frame: turrets started together search in
// the same frames.
class TurretTargets final : public rexo::Subsystem {
  public:
    explicit TurretTargets(rexo::World&) {}
    void beginFrame(rexo::World&) override { found_.clear(); }
    const std::vector<rexo::GameObject*>& Tagged(rexo::World& world, const std::string& tag);

  private:
    std::vector<std::pair<std::string, std::vector<rexo::GameObject*>>> found_;
};

}  // namespace game
