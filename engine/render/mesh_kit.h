#pragma once
// Procedural low-poly meshes on the CPU: flat-shaded (every triangle has its own vertices and face normal),
// vertex-coloured. Shapes are centred on the origin unless a function says otherwise; y is up.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace rexo {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    // Appends other, moved by transform and multiplied by tint.
    void append(const MeshData& other, const Mat4& transform = Mat4::identity(), Color tint = Color::white());
    size_t triangleCount() const { return indices.size() / 3; }
    // Axis-aligned bounds of the positions (zero when empty).
    void bounds(Vec3& min, Vec3& max) const;
};

namespace meshkit {

// Appends one flat triangle, wound so that normalize(cross(b - a, c - a)) is its normal (seen from outside
// the corners run clockwise, the usual winding of a left-handed y-up world); outward picks the side. A
// degenerate triangle adds nothing.
void triangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color color);

MeshData box(Vec3 size, Color color);
MeshData roundedBox(Vec3 size, float radius, Color color, int segments = 2);
// Axis along y; height centred on the origin.
MeshData cylinder(float radius, float height, Color color, int segments = 12);
MeshData cone(float radius, float height, Color color, int segments = 12);
MeshData sphere(float radius, Color color, int rings = 6, int segments = 10);
MeshData capsule(float radius, float height, Color color, int rings = 4, int segments = 10);
// A ramp: full height at -z, zero height at +z.
MeshData wedge(Vec3 size, Color color);
// A 2D outline in the xy plane (counter-clockwise), extruded along z by depth, centred.
MeshData extrude(const std::vector<Vec2>& outline, float depth, Color color);

// Splits a wide mesh (a city's ground) into square tiles of `cell` units over x and z, each triangle going to
// the tile under its centre, so that a camera draws only the tiles it sees. Empty tiles are left out.
std::vector<MeshData> tiles(const MeshData& m, float cell);

// Builds one mesh out of parts, each with its own transform and colour.
class Builder {
  public:
    Builder& add(const MeshData& part, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::one(),
                 Color tint = Color::white());
    MeshData build() const { return data_; }

  private:
    MeshData data_;
};

}  // namespace meshkit
}  // namespace rexo
