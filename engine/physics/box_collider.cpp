#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_convert.h"

namespace rexo {

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    // Bullet's margin sits inside the box; keep it below a third of the thinnest side.
    Vec3 half = Vec3::scale(size_, scale) * 0.5f;
    float thinnest = std::fmin(half.x, std::fmin(half.y, half.z));
    auto box = std::make_unique<btBoxShape>(bt::vec(half));
    box->setMargin(std::fmax(0.0f, std::fmin(0.04f, thinnest * 0.3f)));
    return box;
}

}  // namespace rexo
