#pragma once
// The level and the dinosaur a level scene plays, resolved once (checked, ProgressRules) when "Ingame_BK" is
// built, so that the city, the start pose, the mission, the reports and the pages all agree. Without a
// live choice (a scene built without the game's hooks) they are read through the same checked functions.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class LevelChoice : public rexo::Behaviour {
  public:
    static rexo::Ref<LevelChoice> current;

    int level = 1;  // 1..kLevelCount
    int dino = 0;   // 0..kDinoCount - 1

    // Resolves the stored choice now and makes this the current choice.
    void Resolve();

    static int Level();
    static int Dino();
};

}  // namespace game
