#pragma once
// Names the object under whose parent the minimap camera hangs while it follows the dinosaur.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class FollowDinoCam : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> Target;
};

}  // namespace game
