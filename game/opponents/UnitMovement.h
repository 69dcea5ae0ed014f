#pragma once
// A small tank that drives its loop of way points: it turns towards the current point at m_TurnSpeed
// radians a second and drives at m_Speed until it is within about 7 units (squared distance 50); an empty
// point's action passes on to the next, a "wait" point holds it for 500 frames first. Turret shells
// ("Shell") take their shellDamage; at no health left it is retagged "Destroyed", plays a death animation
// and its wreck stays.
//
// `targetPointsPos`, `sel_ltargetPointPos` and `DeadMax` are spelled as the scene names them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace rexo {
class Animator;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace rexo

namespace game {

class UnitMovement : public rexo::Behaviour {
  public:
    struct TargetPoint {
        rexo::Ref<rexo::Transform> pos;
        std::string act;  // "" passes through, "wait" stops there
    };

    static constexpr float kReach = 50;  // squared distance at which a point is reached
    static constexpr int kWaitFrames = 500;

    float m_Speed = 3;
    float m_TurnSpeed = 1;
    int currentHealth = 50;
    rexo::AudioClipPtr tankDead;
    rexo::Prefab m_ExplosionParticles;
    rexo::Prefab m_SmokeEffect;
    int DeadMax = 4;  // death animations "Dead1" .. "Dead3"
    rexo::Ref<rexo::Rigidbody> m_Rigidbody;
    rexo::Ref<rexo::AudioSource> m_MovementAudio;
    bool m_dead = false;
    rexo::Ref<rexo::Animator> animator;
    std::string animName, animNameOld;
    int waitPointMove = kWaitFrames;
    std::vector<TargetPoint> targetPointsPos;
    std::uint8_t sel_ltargetPointPos = 0;

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(rexo::Collider& other) override;

  private:
    void drive(rexo::Vec3 target);
    void atPoint();
    void destroyed();
};

}  // namespace game
