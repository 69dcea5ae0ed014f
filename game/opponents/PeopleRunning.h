#pragma once
// A person walking to and fro along the street: 30 s forward, then a turn and 10 s the other way, forever,
// at 2 units a second. Level play switches it off when the dinosaur hits the person.
//
// `ONForward` and `ONBack` are spelled as the scene calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Animator;
}

namespace game {

class PeopleRunning : public rexo::Behaviour {
  public:
    static constexpr float kSpeed = 2;
    static constexpr float kForwardTime = 30, kBackTime = 10;

    bool Is_MoveFront = false;
    bool Is_MoveBack = false;

    // Walks forward and turns back 30 s later.
    void ONForward();
    // Mirrors the person's yaw, walks backward and turns forward again 10 s later.
    void ONBack();

  protected:
    void Start() override;
    void Update() override;
};

// A spawner that brings its eight people back: every 10 s (from 2 s on) it visits the next slot and, when
// that person is gone, puts them back at the spawner and starts their walk.
class generatepeople : public rexo::Behaviour {
  public:
    static constexpr int kSlots = 8;
    static constexpr float kFirstVisit = 2, kVisitEvery = 10;

    int _count = 0;  // the next slot

    void resetPeople();

  protected:
    void Start() override;
};

// Lets a person's walk cycle play only while the body moves: the animator's "Still" is set while it moves
// slower than a slow stroll, and "Pace" is its speed, which picks walking or running.
class WalkGait : public rexo::Behaviour {
  public:
    static constexpr float kMovingSpeed = 0.3f;  // units per second

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    rexo::Vec3 last_{};
    rexo::Ref<rexo::Animator> animator_;  // the object's animator, once found
};

// A wandering person runs from the dinosaur: within kScare units it gets a point kRunTo units further away
// on the sidewalks and in the parks, at running speed, and looks again every second; beyond kSafe it walks
// on at its own speed and its wandering takes over again.
class PeopleFlee : public rexo::Behaviour {
  public:
    static constexpr float kScare = 40, kSafe = 60, kRunTo = 25, kRunSpeed = 5;
    static constexpr float kLookEvery = 1;

    bool fleeing = false;

  protected:
    void Start() override;

  private:
    void look();
    float walkSpeed_ = 0;
};

}  // namespace game
