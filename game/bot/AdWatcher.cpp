#include "game/bot/AdWatcher.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

namespace {
bool Press(std::string_view name) {
    rexo::GameObject* object = rexo::GameObject::find(name);
    rexo::Button* button =
        object && object->activeInHierarchy() ? object->getComponent<rexo::Button>() : nullptr;
    if (!button || !button->isInteractable()) return false;
    button->click();
    return true;
}
}  // namespace

void AdWatcher::Awake() {
    gameObject().markSurvivesSceneChange();
}

void AdWatcher::Update() {
    if (Press("InterstitialClose")) ++interstitials_;
    if (Press("RewardedCollect")) ++videos_;
}

}  // namespace game
