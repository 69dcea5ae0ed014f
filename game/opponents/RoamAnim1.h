#pragma once
// An animal of the level (stag, zebra, sheep, bear, cow, young dinosaurs). Within 80 units of the player's
// dinosaur it turns and walks (or, hunting, runs) along its own axis; eaten, it plays its death and swaps to
// its dead body; bumped by the dinosaur, it dies in its living body.
//
// `RoamAnim1`, `Dinos`, `DistanceBt` and `Is_ToFixAngle` are spelled as the scene calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace game {

class RoamAnim1 : public rexo::Behaviour {
  public:
    static constexpr float kHuntSpeed = 8;
    static constexpr float kLookStep = 0.01f, kLookMax = 2;

    // The model: a clip player with "WalkNew", "RunNew" and "DieNew"; child 0 is the living body, child 1
    // the dead one.
    rexo::Ref<rexo::GameObject> Animal1;
    float Animal1Speed = 3;
    rexo::Ref<rexo::GameObject> Dinos;  // the player's dinosaur (the selected one when empty)
    float DistanceBt = 0;
    float SpeedToLook = 0;
    int DistanceToFind = 80;
    bool TowardsDino = false;
    bool Is_ToFixAngle = true;  // moves forward; false moves backward
    bool Is_Died = false;
    bool Is_Hunt = false;

    // Plays the death clip, stops the sound loop and swaps the living body for the dead one.
    void CallDied();

  protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const rexo::Collision& collision) override;

  private:
    rexo::GameObject* dino() const;
    void look(rexo::GameObject& model, rexo::Vec3 at);
    void stopSound();
};

}  // namespace game
