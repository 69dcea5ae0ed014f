#pragma once
// House meshes: walls with rows of windows, a door on the front (+z), and a roof by style (gabled cottages,
// flat townhouses with parapets, shops with awnings, towers with roof huts, the school with its clock).
// Meshes are shared between houses of the same style, rounded size and colour.
#include <memory>

#include "engine/render/mesh.h"
#include "game/common/Kinds.h"

namespace game::art {

std::shared_ptr<rexo::Mesh> HouseMesh(BuildingStyle style, rexo::Vec3 size, int variant);

}  // namespace game::art
