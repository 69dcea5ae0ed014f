#pragma once
// The player dinosaur: picks the selected body and the level's layout, moves and turns it by the joystick
// axes and the arrow keys, jumps, and keeps its health with the damage and revive steps.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vec.h"

namespace rexo {
class AudioSource;
class ClipPlayer;
class GameObject;
class Image;
class LineRenderer;
class Rigidbody;
class Text;
class Transform;
}  // namespace rexo

namespace game {

class Dino_Obj;

class DinoController : public rexo::Behaviour {
  public:
    static rexo::Ref<DinoController> myScript;

    // Scene fields.
    std::vector<rexo::Ref<rexo::GameObject>> MyDino;     // the 15 bodies, by catalogue index
    rexo::Ref<rexo::GameObject> Sound_FootStep;          // carries the footstep audio source
    rexo::Ref<rexo::Text> MyHelpText;                    // diagnostics line: axes and turn rate
    rexo::Ref<rexo::GameObject> MyCameraa;               // the level camera (spelled as the game names it)
    rexo::Ref<rexo::Image> HealthObj_ui;                 // fill = DinoHealth / DinoMainHealth
    std::vector<rexo::Prefab> LevelsObj;                 // one layout per city level (index = level - 1)
    rexo::Ref<rexo::GameObject> MyDinoPlaces;            // parent of the level's layout copy
    std::vector<rexo::Ref<rexo::Transform>> mt_DinoPos;  // start pose per city level (index = level - 1)
    rexo::Ref<rexo::GameObject> _gEnvironment;
    rexo::Ref<rexo::LineRenderer> LineObjM;  // the route line of the map markers
    bool Is_Test = false;                    // when set, LevelNum is stored as the selected level
    int LevelNum = 1;
    float AnimSpeed = 1;  // playback speed of the idle state

    // State.
    int DinoCount = 0;
    rexo::Ref<Dino_Obj> MainDino_player;
    rexo::Vec3 MoveDir;       // the body's right axis (its walking direction) times MoveSpeed
    rexo::Vec3 DinoMovement;  // MoveDir at the end of the frame
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float VerticalForce = 0, HorizontalForce = 0;
    float Forward_speed = 0;
    bool IsForward = false;
    bool Is_Jump = false;
    rexo::Ref<rexo::ClipPlayer> m_ANim;
    float Dinohealthpercnet = 0;  // spelled as the game names it
    rexo::Ref<rexo::GameObject> levelObj;

    void ApplyDamagetoDino(float _val);
    void Call_VideoSuccessEvent();
    void MakeIdle();
    void JumpFromButton();
    void FootStep();
    // A contact of the body in use (its Dino_Obj passes its contacts on): a static "Wall" it touches gets a
    // rigid body.
    void BodyTouched(const rexo::Collision& collision);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void WalkStep();
    void RunStep();
    void BackStep();
    void TurnStep();
    void JumpUp();
    void JumpFalse() { Is_Jump = false; }
    void Turning();
    void CrossFade(const char* state, float seconds);
    void RefreshHealthBar();
    // The object that moves and turns: the parent of the body in use.
    rexo::Transform& Mover() const;
    void KeepMoverOnBody();
};

}  // namespace game
