#pragma once
// Small behaviours that dress the level: debris thrown when it appears, effects that remove themselves,
// swinging and spinning props, cars whose animation runs at a speed of their own.
//
// `Controoler` is spelled as the scene calls it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Rigidbody;
}

namespace game {

// Throws its piece of debris when it appears.
class ApplyForce_obj : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Rigidbody> obj;

  protected:
    void Start() override;
};

// Destroys its object lifeTime seconds after it appears.
class ParticleDel : public rexo::Behaviour {
  public:
    float lifeTime = 5;

  protected:
    void Start() override;
};

// Marks a medical pack; it does nothing by itself.
class MedicalPack : public rexo::Behaviour {};

// Swings its object between two offsets from where it started, along a sine of the time since start-up.
class pingPongMove : public rexo::Behaviour {
  public:
    float speed = 1.5f;
    float factor = 1;
    rexo::Vec3 startPos{}, endPos{};
    rexo::Vec3 qStart{}, qEnd{};

  protected:
    void Start() override;
    void Update() override;
};

// Spins its object about its own axes; the rates are scaled by speed and by the first frame's duration.
class rotateComponent : public rexo::Behaviour {
  public:
    float xx = 0, yy = 0, zz = 0;
    float speed = 1;

  protected:
    void Start() override;
    void Update() override;
};

// Spins its object by xx and yy degrees per frame and zz degrees per second about its own axes.
class rotator : public rexo::Behaviour {
  public:
    float xx = 0, yy = 0, zz = 0;

  protected:
    void Update() override;
};

// A car whose animation runs at a random speed.
class CarSpeedControoler : public rexo::Behaviour {
  public:
    static constexpr float kMinSpeed = 0.5f, kMaxSpeed = 1.5f;
    // Sets the animator's speed to a random value in [0.5, 1.5].
    void ChangeSpeed();
};

}  // namespace game
