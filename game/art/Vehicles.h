#pragma once
// Vehicle and boat models. Child 0 of every vehicle is its wreck (charred cover, fire and smoke), switched
// on when the dinosaur smashes it; the wheels follow as children "Wheel1".."Wheel4". Models face +z.
#include "game/art/Props.h"
#include "game/common/Kinds.h"

namespace game::art {

const PropModel& VehicleModelOf(VehicleKind kind, int variant = 0);

inline constexpr const char* kPartWreck = "Wreck";

}  // namespace game::art
