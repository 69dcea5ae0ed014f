#pragma once
// A walking robot ("Robot"): the armoured life cycle, started only by the dinosaur coming within
// MakeMoveFromDistance while the level runs. It fires every 3 s without looking, walks with the animator's
// "Forwards" and falls with its "Dead2" trigger.
#include <vector>

#include "engine/core/object.h"
#include "game/opponents/ArmouredUnit.h"

namespace rexo {
class Animator;
class ParticleSystem;
}  // namespace rexo

namespace game {

class Robot_AI : public ArmouredUnit {
  public:
    static constexpr float kShootRate = 3.0f;

    std::vector<rexo::Ref<rexo::ParticleSystem>> fireEffect;  // all play on every shot
    rexo::Ref<rexo::Animator> m_Animator;

    Robot_AI() { DamagePercent = 10; }

    void StartFollowing() override;
    void shotNow() override;

  protected:
    void Start() override;
    void Update() override;
    void blasted() override;
};

}  // namespace game
