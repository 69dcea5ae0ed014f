#pragma once
// Opaque meshes: picks each visible renderer's level of detail, groups them by mesh, material and mirroring,
// and draws each group with one instanced call. Groups and their instances keep the order of the visible
// list (nearest first), so that nearer surfaces hide farther ones before those are shaded.
#include <unordered_map>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/pass_context.h"
#include "engine/render/render_grid.h"

namespace rexo {

class Mesh;
class MeshRenderer;
struct Material;

class MeshPass {
  public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    void draw(const std::vector<VisibleMesh>& visible, const PassContext& context);

  private:
    // The model matrix's first three rows (the fourth is 0 0 0 1) and the colour as bytes: four attributes.
    struct Instance {
        float rows[12];
        uint8_t color[4];
    };
    struct Key {
        const Mesh* mesh;
        const Material* material;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Batch {
        Mesh* mesh = nullptr;
        bool unlit = false, mirrored = false;
        std::vector<Instance> instances;
    };

    void collect(const std::vector<VisibleMesh>& visible);
    void upload();

    GlProgram program_;
    unsigned instanceBuffer_ = 0;
    uint32_t context_ = 0;
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<Batch> batches_;  // the first used_ are this camera's
    size_t used_ = 0;
    std::vector<Instance> staging_;
    std::vector<size_t> offsets_;
};

}  // namespace rexo
