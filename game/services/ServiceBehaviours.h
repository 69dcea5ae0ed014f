#pragma once

namespace game {

// Attaches the mediation, the ad pages and the toast display, the analytics controller and the reminder
// planner to the boot scene.
void RegisterServiceBehaviours();

}  // namespace game
