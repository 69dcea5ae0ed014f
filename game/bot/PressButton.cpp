/*
 * Clicks a button found by name; a hidden object, one without a Button and a disabled button all
 * give false without a click.
 */
#include "game/bot/PressButton.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

bool PressButton(std::string_view name) {
    rexo::GameObject* object = rexo::GameObject::find(name);  // finds shown objects only
    rexo::Button* button = object ? object->getComponent<rexo::Button>() : nullptr;
    if (!button || !button->isInteractable()) return false;
    button->click();
    return true;
}

}  // namespace game
