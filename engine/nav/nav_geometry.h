#pragma once
// The input of a navigation-mesh bake: triangles with an area id each. Walkable surfaces carry the area
// (0..15) agents and queries filter on; obstacles (houses, walls) carry kNavNotWalkable and block what lies
// under and beside them. Faces too steep to walk on are never walkable, whatever their area.
#include <cstdint>
#include <vector>

#include "engine/math/quat.h"

namespace rexo {

class World;

constexpr int kNavNotWalkable = -1;
constexpr int kNavAreaCount = 16;
// One bit per area: mask 10 = areas 1 and 3.
using NavAreaMask = uint32_t;
constexpr NavAreaMask kAllNavAreas = 0xffffu;
constexpr NavAreaMask navAreaBit(int area) {
    return 1u << area;
}

class NavGeometry {
  public:
    // A box of the given full size, turned by rotation about its centre.
    void addBox(Vec3 center, Vec3 size, Quat rotation, int area);
    void addBox(Vec3 center, Vec3 size, int area) { addBox(center, size, Quat::identity(), area); }
    // A flat rectangle at height y between two corners in the xz plane, facing up.
    void addRect(float x0, float z0, float x1, float z1, float y, int area);
    // Triangles as index triples into vertices, all with one area.
    void addTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices, int area);
    // The boxes of every BoxCollider on objects that carry a NavArea, with that area.
    void addMarked(World& world);

    const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
    const std::vector<int>& triangles() const { return triangles_; }  // three indices per triangle
    const std::vector<int>& areas() const { return areas_; }          // one per triangle
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    bool empty() const { return areas_.empty(); }
    // Bounds of all vertices; false when there are none.
    bool bounds(Vec3& min, Vec3& max) const;
    // A digest of the triangles and areas, for caching bakes.
    uint64_t digest() const;

  private:
    int addVertex(Vec3 v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;
};

}  // namespace rexo
