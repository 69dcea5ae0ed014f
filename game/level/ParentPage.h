#pragma once
// Buttons and pop-up parts close or open the page they sit on: their parent object.
#include "engine/core/game_object.h"

namespace game {

inline void SetParentActive(const rexo::GameObject* part, bool on) {
    if (!part) return;
    if (rexo::Transform* parent = part->transform().parent()) parent->gameObject().setActive(on);
}

}  // namespace game
