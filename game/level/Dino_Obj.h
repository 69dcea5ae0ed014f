#pragma once
// One dinosaur body of the level scene: its camera anchors, launchers, aim point and stats.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class BulletGenrator;

class Dino_Obj : public rexo::Behaviour {
  public:
    static rexo::Ref<Dino_Obj> mee;  // the body in use

    std::vector<rexo::Ref<rexo::GameObject>> CamPos;  // camera anchors; the first is the level camera's start
    std::vector<rexo::Ref<rexo::GameObject>> MyCannon;  // places used by the alternative cameras
    std::vector<rexo::Ref<BulletGenrator>> ShootPoint;  // the body's projectile launchers
    rexo::Ref<rexo::GameObject> TargetPoint;            // what opponents and launchers aim at
    float DinoMainHealth = 100;
    float MakeDamage = 10;  // damage dealt to an opponent per hit
    float DinoHealth = 100;

  protected:
    void Start() override {
        mee = this;
        DinoHealth = DinoMainHealth;
    }
    // The body carries the rigid body, so its contacts arrive here; the controller applies the contact rule.
    void OnCollisionEnter(const rexo::Collision& collision) override;
};

}  // namespace game
