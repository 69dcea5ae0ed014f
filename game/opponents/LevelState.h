#pragma once
// What the opponents read of the running level: whether its missions or its play have started, whether they
// must hold fire, and where the selected dinosaur is.
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
}

namespace game {

// The player has started the level's missions (closed the preview).
bool MissionsStarted();
// The level is running (PlayArea.Is_GameStarted).
bool LevelRunning();
// A mission-complete pop-up is up or the level is failed: opponents neither fire nor hurt.
bool HoldFire();
// The selected dinosaur's body object, or null.
rexo::GameObject* SelectedDino();
// Distance from a position to the selected dinosaur (infinite without one).
float DistanceToDino(rexo::Vec3 from);

}  // namespace game
