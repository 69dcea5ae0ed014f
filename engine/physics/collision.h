#pragma once
// What contact events and ray casts report. The references are valid only during the call that receives
// them; keep a Ref<> to anything needed later.
#include "engine/math/vec.h"

namespace rexo {

class Collider;
class GameObject;
class Rigidbody;

// A contact between two solid colliders, seen from one of them.
struct Collision {
    GameObject& gameObject;  // the other collider's object
    Collider& collider;      // the other collider
    Rigidbody* rigidbody;    // the body the other collider moves with, or null when it is static
    Vec3 point;              // a contact point, world space
    Vec3 normal;             // contact normal, pointing from the other collider towards this one
    Vec3 relativeVelocity;   // this side's velocity minus the other's, taken before the step
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace rexo
