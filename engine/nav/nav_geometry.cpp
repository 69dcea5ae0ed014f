/*
 * Gathers the triangles of a navigation bake in three flat arrays: coordinates, vertex indices and
 * one area per triangle. Each shape appends its own vertices, then index triples that point at
 * them, then one area per triple, so the areas stay in step with the triples. Marked world objects
 * go the same way, as boxes. Vertices are not shared between shapes, and the bounds and digest
 * cover whatever has been added so far.
 */
#include "engine/nav/nav_geometry.h"

#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_area.h"
#include "engine/physics/box_collider.h"

namespace rexo {
namespace {

// Corner i of a unit cube centred on the origin: bit 0 = +x, bit 1 = +y, bit 2 = +z.
Vec3 corner(int i) {
    return {i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
}

// The 12 triangles of a cube, outward-facing by Recast's rule (normal = (b - a) x (c - a)).
constexpr int kCubeTriangles[12][3] = {
    {2, 6, 3}, {3, 6, 7},  // top
    {0, 1, 4}, {1, 5, 4},  // bottom
    {0, 2, 1}, {1, 2, 3},  // -z
    {4, 5, 6}, {5, 7, 6},  // +z
    {0, 4, 2}, {2, 4, 6},  // -x
    {1, 3, 5}, {3, 7, 5},  // +x
};

// FNV-1a over raw bytes. The hash so far comes in as h, so several arrays can be chained into one
// digest; zero bytes leave h unchanged.
uint64_t fnv(uint64_t h, const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

}  // namespace

int NavGeometry::addVertex(Vec3 v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::addBox(Vec3 center, Vec3 size, Quat rotation, int area) {
    // Must be read before the corners are added: with 8 vertices present base is 8, and the cube's
    // triangle 2, 6, 3 becomes 10, 14, 11.
    int base = static_cast<int>(vertices_.size() / 3);
    for (int i = 0; i < 8; ++i) addVertex(center + rotation * Vec3::scale(corner(i), size));
    for (const auto& t : kCubeTriangles) {
        triangles_.insert(triangles_.end(), {base + t[0], base + t[1], base + t[2]});
        areas_.push_back(area);
    }
}

void NavGeometry::addRect(float x0, float z0, float x1, float z1, float y, int area) {
    // Sorted corners keep the winding below facing up; swapping just one axis would mirror the
    // rectangle and turn it face down.
    if (x0 > x1) std::swap(x0, x1);
    if (z0 > z1) std::swap(z0, z1);
    int a = addVertex({x0, y, z0}), b = addVertex({x1, y, z0}), c = addVertex({x0, y, z1}),
        d = addVertex({x1, y, z1});
    triangles_.insert(triangles_.end(), {a, c, b, b, c, d});
    areas_.insert(areas_.end(), {area, area});
}

void NavGeometry::addTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices, int area) {
    int base = static_cast<int>(vertices_.size() / 3);
    for (Vec3 v : vertices) addVertex(v);
    // The indices count from the caller's own first vertex, hence base. An incomplete triple at
    // the end is dropped: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles_.insert(triangles_.end(),
                          {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
        areas_.push_back(area);
    }
}

void NavGeometry::addMarked(World& world) {
    for (NavArea* mark : world.findObjectsOfType<NavArea>()) {
        Transform& t = mark->transform();
        std::vector<BoxCollider*> boxes = mark->gameObject().getComponents<BoxCollider>();
        if (boxes.empty()) addBox(t.position(), t.lossyScale(), t.rotation(), mark->area);
        for (BoxCollider* box : boxes)
            addBox(t.transformPoint(box->center()), Vec3::scale(box->size(), t.lossyScale()), t.rotation(),
                   mark->area);
    }
}

bool NavGeometry::bounds(Vec3& min, Vec3& max) const {
    if (vertices_.empty()) return false;
    // Starts from a real vertex, not from zero, so that geometry far from the origin does not get
    // the origin in its bounds.
    min = max = {vertices_[0], vertices_[1], vertices_[2]};
    for (size_t i = 0; i < vertices_.size(); i += 3) {
        Vec3 v{vertices_[i], vertices_[i + 1], vertices_[i + 2]};
        min = Vec3::min(min, v);
        max = Vec3::max(max, v);
    }
    return true;
}

// Depends on the order of adding as well as the shapes: the same boxes added in another order give
// another digest.
uint64_t NavGeometry::digest() const {
    uint64_t h = 0xcbf29ce484222325ull;
    h = fnv(h, vertices_.data(), vertices_.size() * sizeof(float));
    h = fnv(h, triangles_.data(), triangles_.size() * sizeof(int));
    return fnv(h, areas_.data(), areas_.size() * sizeof(int));
}

}  // namespace rexo
