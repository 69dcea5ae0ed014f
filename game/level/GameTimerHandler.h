#pragma once
// The level countdown: runs while play has begun, the level is neither failed nor at its required kills, and
// time is left; fails the level when time is up; shows the remaining time, red in the last five seconds.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class GameTimerHandler : public rexo::Behaviour {
  public:
    static constexpr float VideoExtraTime = 60.0f;

    static rexo::Ref<GameTimerHandler> myScript;

    float mf_LevelCompleteTimer = 180;  // seconds left; the level's time is set at level start
    int min = 0, sec = 0;               // the display split of the remaining time
    rexo::Ref<rexo::Text> TimerTxt;
    rexo::Ref<rexo::GameObject> Obj;  // carries the PlayArea
    bool Is_LevelFail = false;  // the level is failed: the dinosaur does not move and the timer does not run
    bool tempLevelComplete = false;  // the required kills are reached: the clock stops
    float gameMode = 0;              // copy of "GameModeA"

    // Time revive after a watched video: hides the fail pop-up and adds 60 s.
    void watchVideoContinue();

  protected:
    void Awake() override { myScript = this; }
    void Start() override;
    void Update() override;

  private:
    void ShowTime();
};

}  // namespace game
