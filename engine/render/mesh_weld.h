#pragma once
// Vertices for the GPU. Flat shading takes a triangle's normal and colour from its provoking (last) vertex,
// so its other two corners may be any vertex at the right position. Welding corners by position, and reusing
// a vertex that already carries the face's look as the provoking one, leaves about one vertex per face
// instead of three per triangle.
#include <cstdint>
#include <vector>

#include "engine/render/mesh_kit.h"

namespace rexo {

struct GpuVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

struct WeldedMesh {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;  // per triangle, the last index is the provoking vertex
};

// Each triangle takes the normal and colour of its first corner in data (the kit gives all three the face's).
// Only whole triangles whose corners exist are kept: a trailing partial triangle or an index past the
// positions is dropped, so the GPU never reads past either buffer.
WeldedMesh weldForFlatShading(const MeshData& data);

}  // namespace rexo
