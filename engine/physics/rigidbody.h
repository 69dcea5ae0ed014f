#pragma once
// A simulated body. The solid colliders on its object and below it (down to the next Rigidbody) form its
// shape; its centre of mass is the shape's centre. Adding one makes those colliders dynamic; removing it
// (also by delayed destruction) leaves them static where they stand.
//
// Forces are gathered and applied in the next fixed step: a continuous force (ForceMode::Force,
// Acceleration) acts for exactly one step, impulses and velocity changes at once. Moving the object's
// transform teleports the body; after each step the body writes its pose back to the transform.
// Kinematic bodies follow their transform (or movePosition / moveRotation) and push dynamic ones.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quat.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace rexo {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons for one step (scaled by mass)
    Acceleration,   // units/s² for one step (ignores mass)
    Impulse,        // velocity change of impulse / mass
    VelocityChange  // velocity change, ignoring mass
};

// Axes the solver may not move or turn the body along.
enum RigidbodyConstraints : uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    // Linear and angular drag, per second (0 = none); velocity decays by exp(-drag * t).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    uint8_t constraints() const { return constraints_; }
    void setConstraints(uint8_t c);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    // Radians per second about world axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    // World position of the centre of mass.
    Vec3 worldCenterOfMass() const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // A push away from centre with linear falloff: force * (1 - distance / radius), nothing beyond radius (a
    // radius of 0 reaches everywhere at full force). The upwards modifier lowers the centre by that many
    // units for the direction, which lifts bodies.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    // Kinematic movers: reach this pose during the next step, pushing what is in the way.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void applySettings();
    void applyPending();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    uint8_t constraints_ = kFreezeNone;
    Vec3 velocity_{}, angularVelocity_{};  // kept while the body is out of the world

    // Gathered until the next step.
    Vec3 force_{}, impulse_{}, velocityChange_{};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    bool moved_ = false;  // reached a move target this step; its pose goes back to the transform

    // Kept by the PhysicsWorld while the body is enabled.
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;  // when more than one solid collider, or one off the object
    std::vector<Collider*> solids_;              // colliders forming the shape
    std::vector<Collider*> triggers_;            // trigger colliders moving with the body
    Vec3 offsetPosition_{};                      // centre of mass in the object's frame (world units)
    Quat offsetRotation_{};
    float sweepRadius_ = 0;  // radius of the sphere swept to keep a fast body from tunnelling
    bool shapeDirty_ = false;
    uint64_t stamp_ = 0;
    int layer_ = -1;
    Vec3 preStepPosition_{}, preStepVelocity_{};
    bool awakeBeforeStep_ = false;
    size_t index_ = 0;
};

}  // namespace rexo
