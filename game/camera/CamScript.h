#pragma once
// The level's camera-view button: each press moves the camera rig to the next of the selected dinosaur's
// three camera positions, over 1 s in a straight line, turned at once to the position's rotation. View 0
// is the follow camera's: the follow camera films it again once the rig is back. In the other views the
// follow camera rests, the rig rides on its position (which moves with the dinosaur) and the aiming rig
// turns the dinosaur and its cannons by drag.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class CameraSmoothFollowWithRotation;

class CamScript : public rexo::Behaviour {
  public:
    static constexpr float MoveTime = 1;

    rexo::Ref<rexo::GameObject> Target;                // the camera rig to move
    int CamCount = 0;                                  // the current position index
    rexo::Ref<CameraSmoothFollowWithRotation> follow;  // films view 0
    rexo::Ref<rexo::Behaviour> aimRig;                 // aims in the other views

    void BtnClick();
    // The index after `count`: 0 -> 1 -> 2 -> 0; anything else goes to 1.
    static int NextView(int count);

  private:
    void Arrive(int view);
};

}  // namespace game
