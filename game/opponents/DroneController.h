#pragma once
// A hovering drone ("Drone") with two cannons. Once the dinosaur comes within mf_DisttoShoot it fires a
// volley every 0.7 s: two of the army's projectiles and 5 health off the dinosaur at once, whether the
// shots hit or not. The volleys go on wherever the dinosaur goes; only its death stops them. Projectiles
// take half of the dinosaur's damage per hit; at no health left it breaks up and runs the drone row of the
// kill count step.
//
// `mg_Canons`, `mf_DisttoShoot` and `Nextmission` are spelled as the scene names them.
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace rexo {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace rexo

namespace game {

class DroneController : public rexo::Behaviour {
  public:
    static constexpr float kFirstVolley = 1.0f, kVolleyRate = 0.7f;
    static constexpr float kVolleyDamage = 5;
    static constexpr float kAimRaise = 2;  // the cannons aim this much above the dinosaur's origin
    static constexpr int kLastChild = 20;  // projectile children 1..21 are used

    std::array<rexo::Ref<rexo::GameObject>, 2> mg_Canons;
    std::array<rexo::Ref<rexo::Transform>, 2> mt_FirePos;
    std::array<rexo::Ref<rexo::ParticleSystem>, 2> FireEffect;
    rexo::Ref<rexo::GameObject> mg_Target;     // the selected dinosaur, taken at the start
    rexo::Ref<rexo::GameObject> mg_HealthObj;  // its x scale shows mf_Health / mf_MainHealth
    rexo::Ref<rexo::GameObject> mg_BlastEffect;
    float mf_DisttoShoot = 90;
    float mf_MainHealth = 60;
    float mf_Health = 60;
    float _dist = 0;
    bool mb_CanShoot = false;                           // the volley schedule has started
    rexo::Ref<rexo::GameObject> mg_EnemyPoint;          // map marker, hidden at death
    std::vector<rexo::Ref<rexo::Rigidbody>> mlist_Obj;  // thrown apart at death
    int BulletCount = 1;
    int force_obj = 50;
    rexo::Ref<rexo::GameObject> Nextmission;  // if set, this death ends the current mission
    // Copied where the drone dies: the death switches mg_BlastEffect on and off again in one step.
    rexo::Prefab DeathBlast;

    // One projectile hit: half of the selected dinosaur's damage.
    virtual void ApplyDamage();
    // One volley from both muzzles.
    void Shoot();
    // The death: the kill count step for "Drone", retagging, pieces thrown, the mission check. Only obj
    // and speed are used.
    void ForceObj(int speed, rexo::GameObject& obj, bool _remove, bool noY);

  protected:
    void Start() override;
    void Update() override;

  private:
    void throwPieces(int speed) const;
    void fall();
};

}  // namespace game
