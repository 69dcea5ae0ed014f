#pragma once
// An explosive object of the level (tagged "Hydrant"). When the dinosaur touches it, it bursts: its effect
// shows, its body hides, and for a fifth of a second its box becomes an enlarged trigger that damages tanks,
// statues and soldiers in reach and scores any other tagged object as a contact of the dinosaur would, so
// that a second barrel in reach bursts in turn.
//
// `diablecoll` and `RecieveDamage` are spelled as the rest of the game calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class MeshRenderer;
}

namespace game {

class BarrelBlast : public rexo::Behaviour {
  public:
    static constexpr float kDisableDelay = 0.2f;
    static constexpr float kFailDelay = 0.3f;
    static constexpr float kGrowth = 3;  // added to the box on each axis at the burst

    rexo::Ref<rexo::MeshRenderer> myobj;              // the visible body (may be empty)
    rexo::Ref<rexo::GameObject> DestroyBlasterArrow;  // marker over the barrel
    rexo::Ref<rexo::GameObject> BlastEffect;          // detached and shown at the burst
    // Strength: tanks and soldiers in reach lose 2 x DamagePercent, the dinosaur DamagePercent x 0.5.
    int DamagePercent = 50;

    // Bursts the barrel: the first burst shows the effect, hides the body and marker, turns the box into an
    // enlarged trigger and retags the barrel "SecondHit"; every call switches it off 0.2 s later.
    virtual void MakeBlast();
    // Hurts the selected dinosaur by DamagePercent x 0.5 unless the mission is complete; the level fails
    // 0.3 s after its health is gone. No blood flash.
    void ShotDino();
    // Switches the barrel's object off (spelled as the game names it).
    void diablecoll();

  protected:
    void OnTriggerEnter(rexo::Collider& other) override;
};

}  // namespace game
