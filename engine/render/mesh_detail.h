#pragma once
// The middle level of detail of a detailed mesh: the mesh without its thin parts, which cover no pixel from
// afar while costing most of a house's triangles. A triangle goes when it is thinner than kThinPart (twice
// its area over its longest edge) and belongs to a slab or a rod: a connected part whose box is that thin
// in at least one direction (a window pane's edges, a frame, a trim); so do a slab's faces sunk into the box
// of a bulky part (a pane's back against its wall). Thin triangles of bulky parts stay, so
// that bevels of rounded bodies leave no gaps. Only a mesh that loses at least half of its triangles and
// keeps most of its surface gets one; otherwise (a lamp post, made of thin parts, would vanish) the result
// is empty.
#include "engine/render/mesh_kit.h"

namespace rexo {

inline constexpr float kThinPart = 0.25f;  // mesh units

MeshData withoutThinParts(const MeshData& detailed);

}  // namespace rexo
