#pragma once
// A turret's shell (tagged "Shell"): it explodes where it first touches anything and removes itself, at the
// latest lifeTime seconds after it was fired. The small waypoint tanks read shellDamage; nothing else is
// hurt.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class ParticleSystem;
}  // namespace rexo

namespace game {

class Shell : public rexo::Behaviour {
  public:
    static constexpr float kRemoveAfterBlast = 2.0f;

    float lifeTime = 2;
    int shellDamage = 10;
    rexo::Ref<rexo::ParticleSystem> m_ExplosionParticles;
    rexo::Ref<rexo::AudioSource> m_ExplosionAudio;

  protected:
    void Start() override;
    void OnTriggerEnter(rexo::Collider& other) override;

  private:
    rexo::Routine expire();
    bool blasted_ = false;
};

}  // namespace game
