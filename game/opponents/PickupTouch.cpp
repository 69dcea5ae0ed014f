/*
 * Sends trigger entries and solid collisions through one layer check, so only contact with the
 * player's layer can reach BlastObject.
 */
#include "game/opponents/PickupTouch.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/common/Layers.h"
#include "game/opponents/Hit_Rdx.h"

namespace game {

void PickupTouch::OnTriggerEnter(rexo::Collider& other) {
    touched(other.gameObject());
}

void PickupTouch::OnCollisionEnter(const rexo::Collision& collision) {
    touched(collision.gameObject);
}

void PickupTouch::touched(const rexo::GameObject& other) {
    if (other.layer() != kLayerPlayer) return;
    // Hit_Rdx is looked up on this object, not on the one that touched it; without one the contact
    // does nothing.
    if (auto* blastable = getComponent<Hit_Rdx>()) blastable->BlastObject();
}

}  // namespace game
