#pragma once
// A turret weapon: each fire() copies the shell template at the muzzle and throws it with a random spread.
// Shells fly on the physics layer named by the tag of the weapon's root object.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace rexo {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace rexo

namespace game {

class weaponFire : public rexo::Behaviour {
  public:
    rexo::Prefab Shell;                  // copied for every shot
    rexo::Ref<rexo::Transform> Gun_End;  // muzzle
    float shellSpeed = 5000;             // force along the muzzle's forward direction
    float randomDir = 20;  // each force component gets a random addition in [-randomDir, randomDir]
    rexo::Ref<rexo::ParticleSystem> m_smokeBarrel;
    rexo::Ref<rexo::AudioSource> m_AudioSource;  // the nearest source on the weapon or its parents
    rexo::AudioClipPtr soundFire;
    std::string _tag;  // the root's tag, taken at creation

    // One shell.
    void fire();

  protected:
    void Awake() override;
    // The weapon's fire clip calls "fire" at its recoil.
    bool OnMessage(std::string_view message) override;
};

}  // namespace game
