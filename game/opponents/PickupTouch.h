#pragma once
// What sets off a level's blastable objects: the dinosaur walking into a pick-up or knocking into a heavy
// crate calls its Hit_Rdx.BlastObject. PickupTexts marks where the level keeps the pick-ups' texts.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Image;
class Text;
}  // namespace rexo

namespace game {

class PickupTouch : public rexo::Behaviour {
  protected:
    void OnTriggerEnter(rexo::Collider& other) override;
    void OnCollisionEnter(const rexo::Collision& collision) override;

  private:
    void touched(const rexo::GameObject& other);
};

// On the level's pick-up panel: the panel and the three texts a pick-up shows.
class PickupTexts : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Image> panel;
    rexo::Ref<rexo::Text> coins, energy, health;
};

}  // namespace game
