/*
 * Turns the object every frame by an angle scaled to the frame's length.
 */
#include "game/ui/Rotateobject.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void Rotateobject::Update() {
    transform().rotate(rexo::Vec3::forward(), speed * directionmodifier * rexo::Time::deltaTime());
}

}  // namespace game
