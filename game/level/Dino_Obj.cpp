#include "game/level/Dino_Obj.h"

namespace game {

rexo::Ref<Dino_Obj> Dino_Obj::mee;

}  // namespace game
