#pragma once
// A sound toggle button: switches all game sound on and off. The choice lasts while the program runs and is
// not stored; a toggle that starts while the sound is off switches it back on.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Text;
}

namespace game {

class Sound_RS : public rexo::Behaviour {
  public:
    static inline bool Sound = false;  // whether game sound is on

    rexo::Ref<rexo::Text> mytxt;  // the button's caption

    // The press: flips the sound with its caption and the global volume.
    void BtnClick();

  protected:
    void Start() override;

  private:
    void apply(bool on);
};

}  // namespace game
