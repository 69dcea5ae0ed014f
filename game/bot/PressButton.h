#pragma once
#include <string_view>

namespace game {

// Presses the shown, interactable button of that name, as a player would; false when there is none.
bool PressButton(std::string_view name);

}  // namespace game
