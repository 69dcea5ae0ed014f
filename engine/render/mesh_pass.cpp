/*
 * Each camera's draw goes through three steps: collect sorts the visible list into batches_,
 * upload packs their instances end to end into one buffer, and a loop issues one instanced call
 * per batch. The first used_ entries of batches_ tie the steps together, with offsets_ running
 * parallel to them, so the order of the steps is fixed. The vectors are cleared rather than freed,
 * so their storage serves the next camera.
 */
#include "engine/render/mesh_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/shaders.h"

namespace rexo {

size_t MeshPass::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.mesh);
    h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ static_cast<size_t>(k.mirrored);
}

namespace {

// What to draw of a mesh that appears `pixels` across: its box, itself without its thin parts, or all of it.
Mesh* detailFor(Mesh& mesh, float pixels) {
    if (pixels < Quality::boxPixels())
        if (Mesh* box = mesh.standIn(Mesh::Detail::Box)) return box;
    // Twice the half extents' length is the box's diagonal, so pixels over it is pixels per mesh
    // unit: 100 pixels on a diagonal of 4 gives 25. The floor keeps a mesh of no size from
    // dividing by zero.
    float thinPart = kThinPart * pixels / (2 * std::max(mesh.boundsExtents().length(), 1e-6f));
    if (thinPart < Quality::thinPartPixels())
        if (Mesh* coarse = mesh.standIn(Mesh::Detail::Coarse)) return coarse;
    return &mesh;
}

}  // namespace

MeshPass::MeshPass()
    : program_("mesh", shaders::kMeshVertex, shaders::kMeshFragment), context_(gl::currentContext()) {
    glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
    if (gl::alive(context_)) glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::collect(const std::vector<VisibleMesh>& visible) {
    index_.clear();
    // Only batches filled last time can hold instances, so this loop needs the old used_ and must
    // run before it is reset.
    for (size_t i = 0; i < used_; ++i) batches_[i].instances.clear();
    used_ = 0;
    const float smallest = Quality::smallestPixels();
    for (const VisibleMesh& v : visible) {
        if (v.pixels < smallest) continue;
        MeshRenderer* r = v.renderer;
        // Detail is chosen before the key is made, so near and far renderers of one mesh can land
        // in different batches. Each renderer listed must have a mesh.
        Mesh* mesh = detailFor(*r->mesh(), v.pixels);
        const Material* material = r->material().get();
        Key key{mesh, material, r->mirrored()};
        // used_ is the index a new key would get; a known key keeps its own. Meshes A, B, A with
        // equal materials yield 0, 1, 0.
        auto [it, added] = index_.try_emplace(key, used_);
        if (added) {
            if (used_ == batches_.size()) batches_.emplace_back();
            // Taken after emplace_back, which may move the batches. A reused batch still has its
            // former mesh and flags, so all three are overwritten.
            Batch& b = batches_[used_++];
            b.mesh = mesh;
            b.unlit = material && material->unlit;
            b.mirrored = key.mirrored;
        }
        Color c = r->color() * (material ? material->color : Color::white());
        c.a *= r->fade();
        Instance& inst = batches_[it->second].instances.emplace_back();
        const Mat4& m = r->transform().localToWorld();
        // The matrix is indexed column first, so this transposes it; the translation ends up in
        // rows[3], rows[7] and rows[11].
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) inst.rows[row * 4 + col] = m.m[col][row];
        // Adding a half rounds to nearest: 0.5 becomes 127.5, then 128. The clamp keeps the cast
        // within a byte.
        auto byte = [](float v) { return static_cast<uint8_t>(mathf::clamp01(v) * 255.0f + 0.5f); };
        inst.color[0] = byte(c.r), inst.color[1] = byte(c.g), inst.color[2] = byte(c.b),
        inst.color[3] = byte(c.a);
    }
}

void MeshPass::upload() {
    staging_.clear();
    offsets_.clear();
    for (size_t i = 0; i < used_; ++i) {
        // Offsets count instances, not bytes: batches of 3 and 5 start at 0 and 3.
        offsets_.push_back(staging_.size());
        staging_.insert(staging_.end(), batches_[i].instances.begin(), batches_[i].instances.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphan the old storage so the driver need not wait for the previous camera's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance)),
                    staging_.data());
}

void MeshPass::draw(const std::vector<VisibleMesh>& visible, const PassContext& c) {
    collect(visible);
    if (used_ == 0 || !program_.valid()) return;
    upload();
    program_.use();
    program_.set("uViewProj", c.view.viewProjection);
    program_.set("uLightDir", c.lightDirection);
    program_.set("uLightColor", c.lightColor);
    program_.set("uAmbientSky", c.settings.ambientSky);
    program_.set("uAmbientGround", c.settings.ambientGround);
    setFogUniforms(program_, c);
    for (size_t i = 0; i < used_; ++i) {
        Batch& b = batches_[i];
        if (!b.mesh->bind()) continue;
        // glVertexAttribPointer captures whichever buffer is bound here, so the instance buffer is
        // bound after the mesh, whose bind may have left another.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const GLuint first = Mesh::kFirstInstanceAttribute;
        // The draw call takes no first instance, so each batch shifts its attribute pointers to
        // its own start instead.
        auto base = static_cast<uintptr_t>(offsets_[i] * sizeof(Instance));
        for (GLuint row = 0; row < 4; ++row) {
            glEnableVertexAttribArray(first + row);
            if (row < 3)
                glVertexAttribPointer(first + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                      reinterpret_cast<const void*>(base + row * 4 * sizeof(float)));
            else
                glVertexAttribPointer(first + row, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                                      reinterpret_cast<const void*>(base + offsetof(Instance, color)));
            // Advances the attribute once per instance rather than once per vertex.
            glVertexAttribDivisor(first + row, 1);
        }
        program_.set("uUnlit", b.unlit ? 1.0f : 0.0f);
        // A mirroring transform turns the winding around, and so the side that faces the camera.
        glFrontFace(b.mirrored ? GL_CCW : GL_CW);
        auto count = static_cast<GLsizei>(b.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount(), b.mesh->indexType(), nullptr, count);
        ++c.stats.drawCalls;
        c.stats.instances += count;
        c.stats.triangles += count * b.mesh->indexCount() / 3;
    }
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

}  // namespace rexo
