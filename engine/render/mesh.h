#pragma once
// A mesh for drawing: the CPU data (see mesh_kit.h) and, once drawn with a GL context, its vertex buffers.
// Shared by every MeshRenderer that shows it (std::shared_ptr); renderers sharing a mesh are drawn instanced.
#include <cstdint>
#include <memory>

#include "engine/render/mesh_kit.h"

namespace rexo {

class Mesh {
  public:
    static std::shared_ptr<Mesh> create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }
    explicit Mesh(MeshData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& data() const { return data_; }
    // Replaces the geometry; the GPU copy is refreshed on the next draw.
    void setData(MeshData data);
    Vec3 boundsCenter() const { return center_; }
    Vec3 boundsExtents() const { return extents_; }
    int indexCount() const { return static_cast<int>(data_.indices.size()); }
    // Vertices on the GPU after welding (0 before the first draw).
    int gpuVertexCount() const { return vertexCount_; }

    // The box drawn in this mesh's place far away (see mesh_box.h), made on first use; null for meshes of
    // fewer than kDetailedTriangles, which gain nothing from it, and for those that do not fill their box.
    static constexpr int kDetailedTriangles = 36;
    Mesh* lowDetail();

    // Binds the vertex array (uploading first when needed). False without geometry or GL.
    bool bind();
    // Vertex attributes 0..2 come from the mesh; instance attributes start here.
    static constexpr unsigned kFirstInstanceAttribute = 3;

  private:
    void release();
    void upload();
    MeshData data_;
    std::unique_ptr<Mesh> lowDetail_;
    bool lowDetailMade_ = false;
    Vec3 center_, extents_;
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint32_t context_ = 0;
    int vertexCount_ = 0;
    bool dirty_ = true;
};

}  // namespace rexo
