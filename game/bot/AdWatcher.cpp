/*
 * Tries both ad buttons every frame; a counter rises only when PressButton returns true.
 */
#include "game/bot/AdWatcher.h"
#include "game/bot/PressButton.h"

#include "engine/core/game_object.h"

namespace game {

void AdWatcher::Awake() {
    gameObject().markSurvivesSceneChange();
}

void AdWatcher::Update() {
    if (PressButton("InterstitialClose")) ++interstitials_;
    if (PressButton("RewardedCollect")) ++videos_;
}

}  // namespace game
