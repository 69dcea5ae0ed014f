#pragma once
// The mission preview of one level-list entry: only the newest unlocked level shows its missions.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Text;
}

namespace game {

class LevelDetails : public rexo::Behaviour {
  public:
    std::array<rexo::Ref<rexo::Text>, 4> Text_Targets;  // each in a row object (its parent)
    int mi_CurrentLevel = 1;                            // the entry's level number

  protected:
    void Awake() override;
};

}  // namespace game
