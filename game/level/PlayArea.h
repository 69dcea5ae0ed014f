#pragma once
// The level controller: the moves out of the level and the failure by health. The rest of the level flow
// (preview, completion, pause, result pages) grows here.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class GameObject;
}  // namespace rexo

namespace game {

class PlayArea : public rexo::Behaviour {
  public:
    static rexo::Ref<PlayArea> mYScript;

    rexo::Ref<rexo::GameObject> PopUpLevelFail;  // part of the fail pop-up; its parent is the pop-up itself
    rexo::Ref<rexo::AudioSource> Sound_Button;
    bool _isHeathEffected = false;  // the current failure came from health, not time

    // Home button of the pause page: back to the menu's dinosaur selection.
    void HomePage();
    // Replays the current level scene.
    void RetryLevel();
    // Health is gone.
    void makeFailForce();
    void LevelFailIn();
    // The dinosaur was hit. The blood overlay comes with the level pages.
    void Call_BloodEffect() {}

  protected:
    void Awake() override { mYScript = this; }

  private:
    void ButtonSound();
};

}  // namespace game
