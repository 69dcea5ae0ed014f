#pragma once
// Attaches the level flow to the city level scene: the level controller, the countdown, the task script,
// the mission preview, the level interface, the help page, the result pages and the blood overlay, with
// their fields and their buttons.
namespace game {

struct LevelScene;

void AttachLevelFlow(LevelScene& scene);
// Adds AttachLevelFlow to the level scene's hooks.
void RegisterLevelFlowBehaviours();

}  // namespace game
