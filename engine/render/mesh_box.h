#pragma once
// The far stand-in of a detailed mesh: a box over its bounds whose sides take the area-weighted colour of
// the mesh's upright faces and whose top takes that of its upward faces (walls and roofs, seen from afar).
#include "engine/render/mesh_kit.h"

namespace rexo {

MeshData boundsBox(const MeshData& detailed);

}  // namespace rexo
