#pragma once
// A sphere; its radius scales with the largest axis of the object's scale.
#include "engine/physics/collider.h"

namespace rexo {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float r);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace rexo
