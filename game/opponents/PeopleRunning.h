#pragma once
// A person walking to and fro along the street. For now it only marks walkers, so that a trampled person's
// walk can be switched off; the walk itself is still to come.
#include "engine/core/behaviour.h"

namespace game {

class PeopleRunning : public rexo::Behaviour {};

}  // namespace game
