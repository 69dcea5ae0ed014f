#include "game/level/GameTimerHandler.h"

namespace game {

rexo::Ref<GameTimerHandler> GameTimerHandler::myScript;

}  // namespace game
