#pragma once
// A mesh for drawing: the CPU data (see mesh_kit.h) and, once drawn with a GL context, its vertex buffers.
// Shared by every MeshRenderer that shows it (std::shared_ptr); renderers sharing a mesh are drawn instanced.
//
// Memory: the GPU takes welded vertices (see mesh_weld.h). weld() makes them ahead of the first draw (on the
// thread that makes the mesh, before it is shared). When the process asked for it (dropCpuCopiesAfterUpload)
// a mesh drops its CPU data once welded, and the welded copy once uploaded: bounds, the index count and the
// far stand-ins stay; data() is empty from then on and a new GL context draws nothing of it.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_weld.h"

namespace rexo {

class Mesh {
  public:
    static std::shared_ptr<Mesh> create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }
    explicit Mesh(MeshData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Runs with one GL context for good (the app's window): uploaded meshes then drop their CPU data.
    static void dropCpuCopiesAfterUpload(bool on);
    bool hasCpuCopy() const { return !data_.indices.empty(); }

    const MeshData& data() const { return data_; }
    // Replaces the geometry; the GPU copy is refreshed on the next draw.
    void setData(MeshData data);
    Vec3 boundsCenter() const { return center_; }
    Vec3 boundsExtents() const { return extents_; }
    // Indices drawn: those of whole triangles, as many as the GPU's index buffer holds.
    int indexCount() const { return indexCount_; }
    // Vertices on the GPU after welding (0 before the first draw).
    int gpuVertexCount() const { return vertexCount_; }
    // The GL type of the GPU's indices: 16 bits where every vertex is within reach of them, else 32.
    unsigned indexType() const { return indexType_; }

    // Makes the welded vertices now instead of at the first draw (dropping the CPU data if allowed); call it
    // before the mesh is shared.
    void weld();

    // Stand-ins drawn in this mesh's place from afar, made on first use: Coarse leaves out the thin parts
    // (mesh_detail.h), Box is the box over the bounds (mesh_box.h). Null for meshes of fewer than
    // kDetailedTriangles, which gain nothing from them, and where a stand-in would look wrong. Stand-ins are
    // welded when made and have no stand-ins of their own.
    static constexpr int kDetailedTriangles = 36;
    enum class Detail { Coarse, Box };
    Mesh* standIn(Detail detail);

    // Binds the vertex array (uploading first when needed). False without geometry or GL.
    bool bind();
    // Uploads the mesh and its stand-ins now if their first draw would (a loading screen spreads uploads
    // over its frames). False without geometry or GL.
    bool uploadNow();
    // Vertex attributes 0..2 come from the mesh; instance attributes start here.
    static constexpr unsigned kFirstInstanceAttribute = 3;

  private:
    void release();
    bool upload();
    void uploadIndices(const WeldedMesh& gpu);
    void dropCpuCopy();
    MeshData data_;
    std::unique_ptr<WeldedMesh> welded_;  // made ahead of the upload, freed by it
    std::array<std::unique_ptr<Mesh>, 2> standIns_;
    std::array<bool, 2> standInsMade_{};
    Vec3 center_, extents_;
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint32_t context_ = 0;
    int indexCount_ = 0;
    int vertexCount_ = 0;
    unsigned indexType_ = 0;
    bool dirty_ = true;
};

}  // namespace rexo
