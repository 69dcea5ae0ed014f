#pragma once
// Base of the collider shapes. A collider moves with the nearest Rigidbody on its object or above it; without
// one it is static. Solid colliders of a body form its shape; triggers never push anything and report
// OnTriggerEnter / OnTriggerExit instead of contacts. Shape, size, centre and trigger changes take effect at
// the next physics step.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/quat.h"

class btCollisionObject;
class btCollisionShape;

namespace rexo {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // Offset of the shape in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    // The body this collider moves with, or null while it is static or not enabled.
    Rigidbody* attachedRigidbody() const { return body_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The shape at the given world scale, centred on the origin (the world applies the centre offset).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // Subclasses call this when a size parameter changes.
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody;

    bool trigger_ = false;
    Vec3 center_{};

    // Kept by the PhysicsWorld while the collider is enabled.
    PhysicsWorld* physics_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when static or a trigger
    uint64_t id_ = 0;                            // unique over the run, keys contact pairs
    uint32_t pairs_ = 0;                         // contact pairs it is in
    uint64_t stamp_ = 0;                         // transform change stamp last synchronised
    Vec3 scale_{};                               // world scale the shape was built for
    int layer_ = -1;                             // layer the object was filtered with
    Vec3 bodyPosition_{};                        // placement in the body's frame, for colliders below it
    Quat bodyRotation_{};
    size_t index_ = 0;  // position in the world's collider list
};

}  // namespace rexo
