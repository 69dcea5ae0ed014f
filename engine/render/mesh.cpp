/*
 * Holds a mesh's geometry and moves it to the GPU when it is first bound. setData() marks the mesh
 * dirty, weld() builds the vertices the GPU takes, and bind() uploads them when the mesh is dirty
 * or its context is gone. standIn() makes simpler meshes out of the CPU data, so they have to
 * exist before that data is dropped.
 */
#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <atomic>
#include <limits>
#include <vector>

#include "engine/render/gl_context.h"
#include "engine/render/mesh_box.h"
#include "engine/render/mesh_detail.h"

namespace rexo {
namespace {

// One switch for all meshes; atomic because meshes may be welded on other threads than the one
// that sets it.
std::atomic<bool> gDropCpuCopies{false};

}  // namespace

Mesh::Mesh(MeshData data) {
    setData(std::move(data));
}

Mesh::~Mesh() {
    release();
}

void Mesh::dropCpuCopiesAfterUpload(bool on) {
    gDropCpuCopies = on;
}

void Mesh::setData(MeshData data) {
    data_ = std::move(data);
    Vec3 lo, hi;
    data_.bounds(lo, hi);
    center_ = (lo + hi) * 0.5f;
    extents_ = (hi - lo) * 0.5f;
    // Integer division cuts off a partial triangle: 8 indices give 8 / 3 * 3 = 6.
    indexCount_ = static_cast<int>(data_.indices.size() / 3 * 3);  // as the welded index buffer will hold
    welded_.reset();
    dirty_ = true;
    // These show the old geometry; with the flags cleared, standIn() makes them anew.
    for (auto& s : standIns_) s.reset();
    standInsMade_ = {};
}

void Mesh::weld() {
    // Without CPU data welded_ stays null, which upload() takes as failure.
    if (welded_ || !hasCpuCopy()) return;
    welded_ = std::make_unique<WeldedMesh>(weldForFlatShading(data_));
    if (gDropCpuCopies) dropCpuCopy();  // the welded vertices are all the upload needs
}

Mesh* Mesh::standIn(Detail detail) {
    const auto i = static_cast<size_t>(detail);
    if (!standInsMade_[i] && hasCpuCopy()) {
        standInsMade_[i] = true;
        if (indexCount() / 3 >= kDetailedTriangles)
            if (MeshData d = detail == Detail::Box ? boundsBox(data_) : withoutThinParts(data_);
                !d.indices.empty()) {
                auto standIn = std::make_unique<Mesh>(std::move(d));
                standIn->standInsMade_ = {true, true};  // only the mesh itself is drawn from afar
                standIn->weld();  // on the thread making it, like its mesh, not at its upload
                standIns_[i] = std::move(standIn);
            }
    }
    return standIns_[i].get();
}

void Mesh::release() {
    // The objects of a dead context went with it, so then only the ids are cleared.
    if (gl::alive(context_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
    context_ = 0;
}

bool Mesh::upload() {
    weld();
    if (!welded_) {
        // Dropped after an upload to a context that is gone: nothing left to draw from.
        release();
        return false;
    }
    if (!gl::alive(context_)) {
        context_ = gl::currentContext();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // The vertex array records this binding, so vao_ must be bound first; later, binding vao_
        // alone brings the indices back.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, normal));
        glEnableVertexAttribArray(2);
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, color));
    }
    const WeldedMesh& gpu = *welded_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertices.size() * sizeof(GpuVertex)),
                 gpu.vertices.data(), GL_STATIC_DRAW);
    uploadIndices(gpu);
    vertexCount_ = static_cast<int>(gpu.vertices.size());
    indexCount_ = static_cast<int>(gpu.indices.size());
    welded_.reset();
    dirty_ = false;
    if (gDropCpuCopies) dropCpuCopy();
    return true;
}

// The index buffer of the bound vertex array, at half the size where the vertices allow.
void Mesh::uploadIndices(const WeldedMesh& gpu) {
    // 65536 vertices use indices 0 to 65535, just what 16 bits hold; one vertex more needs 32.
    const bool narrow = gpu.vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
    indexType_ = narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (!narrow) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indices.size() * sizeof(uint32_t)),
                     gpu.indices.data(), GL_STATIC_DRAW);
        return;
    }
    std::vector<uint16_t> shorts(gpu.indices.begin(), gpu.indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)),
                 shorts.data(), GL_STATIC_DRAW);
}

void Mesh::dropCpuCopy() {
    // The stand-ins are made from the vertices.
    for (Detail d : {Detail::Coarse, Detail::Box}) standIn(d);
    data_ = MeshData{};
}

bool Mesh::uploadNow() {
    if (!bind()) return false;
    // Unbound so that later buffer calls do not alter this vertex array.
    glBindVertexArray(0);
    for (Detail d : {Detail::Coarse, Detail::Box})
        if (Mesh* m = standIn(d)) m->uploadNow();
    return true;
}

bool Mesh::bind() {
    if (indexCount_ == 0 || gl::currentContext() == 0) return false;
    // In a new context the old ids are void, so a clean mesh is uploaded again too, if it still
    // has data to weld.
    if ((dirty_ || !gl::alive(context_)) && !upload()) return false;
    glBindVertexArray(vao_);
    return true;
}

}  // namespace rexo
