#pragma once
// An oriented box, size in the object's local units.
#include "engine/physics/collider.h"

namespace rexo {

class BoxCollider : public Collider {
  public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

  private:
    Vec3 size_{1, 1, 1};
};

}  // namespace rexo
