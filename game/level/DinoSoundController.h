#pragma once
// Plays the dinosaur's bark; the scene binds a control to it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
}

namespace game {

class DinoSoundController : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::AudioSource> barkSnd;

    void barkSound();
};

}  // namespace game
