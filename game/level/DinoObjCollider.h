#pragma once
// A further body part of the dinosaur (head, tail, legs) with a collider of its own: it checks its contacts
// with the same rules as the body and keeps its own score.
#include "game/level/DinoCollider.h"

namespace game {

class DinoObjCollider : public DinoCollider {};

}  // namespace game
