#pragma once
namespace game {

// Attaches the projectiles, the fire control and the army's behaviours (tanks, rocket launchers, statues,
// mail boxes, robots, soldiers, jeeps) to what the builders make.
void RegisterArmyBehaviours();

}  // namespace game
