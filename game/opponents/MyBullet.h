#pragma once
// A pooled projectile of the dinosaur or of the army. It rests inactive at its container's origin; a shooter
// moves it to a muzzle, sets canMove and activates it. For its first half second it steers towards Trans (the
// dinosaur's aim; the army's projectiles have none), then flies straight at speed until it meets something or
// has travelled range. What it meets is damaged by tag, or scored like a touch of the dinosaur's body with
// the projectile as the checking collider.
//
// `DisbaleLook` and `resetobj` are spelled as the shooters call them.
#include "engine/core/object.h"
#include "engine/math/quat.h"
#include "engine/physics/collision_layers.h"
#include "game/level/DinoCollider.h"

namespace rexo {
class Transform;
}

namespace game {

class MyBullet : public DinoCollider {
  public:
    static constexpr float kLookTime = 0.5f;    // seconds of steering after each launch
    static constexpr float kResetDelay = 0.5f;  // seconds an impact effect shows before the recycle

    float speed = 200;
    float range = 350;
    float dist = 0;  // travelled since the last launch
    bool canMove = false;
    rexo::Ref<rexo::GameObject> ExploPtcl;      // impact effect (a child)
    rexo::Ref<rexo::GameObject> BloodParticle;  // impact effect on rival dinosaurs
    rexo::Ref<rexo::Transform> Trans;           // steering target
    bool _islookat = false;
    // Layers whose objects the projectile flies through: its own shooter's (the dinosaur's body for its
    // cannons), so that a shot does not end in the gun that fired it.
    rexo::LayerMask passThrough = 0;

    // Takes the projectile for a new flight from position (facing `facing` when given, else as it was). A
    // projectile still flying or showing its impact starts afresh: its contacts and pending steps are
    // dropped.
    void Launch(rexo::Vec3 position, const rexo::Quat* facing = nullptr);
    void resetobj();
    void DisbaleLook() { _islookat = false; }

  protected:
    // A projectile does not take over DinoCollider::myScript: kills and their score stay credited to the
    // dinosaur's own colliders, whose score the level shows and pays out.
    void Awake() override {}
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(rexo::Collider& other) override;
    void OnCollisionEnter(const rexo::Collision& collision) override;

  private:
    bool meets(const rexo::GameObject& other) const;
    void hit(rexo::GameObject& other);
};

}  // namespace game
