#pragma once
// data/levels.json as it stood when the game was built: the level table the game falls back to.
#include <string_view>

namespace game {

std::string_view BuiltInLevelsJson();

}  // namespace game
