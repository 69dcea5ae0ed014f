/*
 * Small independent behaviours, each working on its own object or on the body it is given. Some
 * act once in Start, others turn or move their transform every frame.
 */
#include "game/opponents/PropMotions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

namespace game {

void ApplyForce_obj::Start() {
    rexo::Rigidbody* body = obj.get();
    if (!body) return;
    // A kinematic body ignores forces, so it has to become dynamic before the spin and the push.
    body->setKinematic(false);
    body->setAngularVelocity({5, 3, -6});
    body->addForce({250, 1000, 0});
}

void ParticleDel::Start() {
    world().destroy(gameObject(), lifeTime);
}

void pingPongMove::Start() {
    const rexo::Vec3 at = transform().localPosition();
    qStart = at + startPos;
    qEnd = at + endPos;
}

void pingPongMove::Update() {
    // With factor 1 the sine maps smoothly onto 0 to 1. With factor 2 a sine of 0.5 already gives
    // (1 + 1) / 2 = 1, so the clamp makes the object rest at each end for a while.
    const float t = std::clamp((std::sin(rexo::Time::time() * speed) * factor + 1) / 2, 0.0f, 1.0f);
    transform().setLocalPosition(qStart + (qEnd - qStart) * t);
}

void rotateComponent::Start() {
    const float scale = speed * rexo::Time::deltaTime();
    xx *= scale;
    yy *= scale;
    zz *= scale;
}

void rotateComponent::Update() {
    transform().rotate({xx, yy, zz});
}

void rotator::Update() {
    transform().rotate({xx, yy, zz * rexo::Time::deltaTime()});
}

void CarSpeedControoler::ChangeSpeed() {
    if (auto* animator = getComponent<rexo::Animator>())
        animator->setSpeed(rexo::Random::range(kMinSpeed, kMaxSpeed));
}

}  // namespace game
