/*
 * Holds one resolved level and dinosaur for a level scene. Resolve fills both before publishing
 * itself as current, and the static getters fall back to ProgressRules without it.
 */
#include "game/level/LevelChoice.h"

#include "game/state/ProgressRules.h"

namespace game {

rexo::Ref<LevelChoice> LevelChoice::current;

void LevelChoice::Resolve() {
    level = ProgressRules::CurrentLevel();
    dino = ProgressRules::SelectedDino();
    current = this;
}

int LevelChoice::Level() {
    const LevelChoice* choice = current.get();
    return choice ? choice->level : ProgressRules::CurrentLevel();
}

int LevelChoice::Dino() {
    const LevelChoice* choice = current.get();
    return choice ? choice->dino : ProgressRules::SelectedDino();
}

}  // namespace game
