#pragma once

namespace game {

// Attaches the analytics controller and the reminder planner to the boot scene.
void RegisterServiceBehaviours();

}  // namespace game
