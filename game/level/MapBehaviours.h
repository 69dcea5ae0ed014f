#pragma once
// The map markers and the camera rigs of the level: every opponent gets its kind's map icon (pinned to the
// minimap) and the mission kinds their radar arrow; the level gets its large map, the camera-view button,
// the aiming rig and the fly camera, and the rigs learn where the dinosaur and the level's flags are.
namespace game {

void RegisterMapBehaviours();

}  // namespace game
