#pragma once
// Shapes the mesh kit lacks, built from flat triangles like its own: tapered limbs between two points,
// ellipsoids, and quads for ground markings.
#include "engine/render/mesh_kit.h"

namespace game::art {

using rexo::Color;
using rexo::MeshData;
using rexo::Vec3;

// A closed tapered cylinder along +y from 0 to height, radius r0 at the bottom and r1 at the top.
MeshData Frustum(float r0, float r1, float height, Color color, int segments = 8);
// A tapered cylinder from point a to point b.
MeshData LimbBetween(Vec3 a, Vec3 b, float ra, float rb, Color color, int segments = 7);
MeshData Ellipsoid(Vec3 radii, Color color, int rings = 5, int segments = 9);
// A flat horizontal rectangle at height y (facing up).
MeshData FlatRect(float x0, float z0, float x1, float z1, float y, Color color);
// The mesh of a part rotated by Euler degrees and moved, for appending into a builder.
rexo::Mat4 Pose(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3::one());

}  // namespace game::art
