#pragma once
// An animal of the level (stag, zebra, sheep, bear, cow, young dinosaurs). For now it only dies when eaten;
// roaming and reacting to the dinosaur are still to come.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class RoamAnim1 : public rexo::Behaviour {
  public:
    // The model: a clip player with "DieNew"; child 0 is the living body, child 1 the dead one.
    rexo::Ref<rexo::GameObject> Animal1;
    bool Is_Died = false;

    // Plays the death clip and swaps the living body for the dead one.
    void CallDied();
};

}  // namespace game
