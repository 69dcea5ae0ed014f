#pragma once
// The far stand-in of a detailed mesh: a box over its bounds whose sides take the area-weighted colour of
// the mesh's upright faces and whose top takes that of its upward faces (walls and roofs, seen from afar).
// Only a mesh that fills its box when seen from the side gets one: a house does; a lamp post, whose arm
// spans an empty box, or a tree does not (they would turn into dark blocks), and the result is empty.
#include "engine/render/mesh_kit.h"

namespace rexo {

MeshData boundsBox(const MeshData& detailed);

}  // namespace rexo
