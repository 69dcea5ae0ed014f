#pragma once
// Wandering of people and vehicles over the navigation mesh. For now it only marks wanderers, so that a hit
// vehicle's wandering can be switched off; choosing destinations is still to come.
#include "engine/core/behaviour.h"

namespace game {

class NaviMeshManager : public rexo::Behaviour {};

}  // namespace game
