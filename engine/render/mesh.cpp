#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include "engine/render/gl_context.h"
#include "engine/render/mesh_box.h"
#include "engine/render/mesh_weld.h"

namespace rexo {
Mesh::Mesh(MeshData data) {
    setData(std::move(data));
}

Mesh::~Mesh() {
    release();
}

void Mesh::setData(MeshData data) {
    data_ = std::move(data);
    Vec3 lo, hi;
    data_.bounds(lo, hi);
    center_ = (lo + hi) * 0.5f;
    extents_ = (hi - lo) * 0.5f;
    dirty_ = true;
    lowDetail_.reset();
    lowDetailMade_ = false;
}

Mesh* Mesh::lowDetail() {
    if (!lowDetailMade_) {
        lowDetailMade_ = true;
        if (indexCount() / 3 >= kDetailedTriangles)
            if (MeshData box = boundsBox(data_); !box.indices.empty())
                lowDetail_ = std::make_unique<Mesh>(std::move(box));
    }
    return lowDetail_.get();
}

void Mesh::release() {
    if (gl::alive(context_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
    context_ = 0;
}

void Mesh::upload() {
    if (!gl::alive(context_)) {
        context_ = gl::currentContext();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              (void*)offsetof(GpuVertex, color));
    }
    WeldedMesh gpu = weldForFlatShading(data_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertices.size() * sizeof(GpuVertex)),
                 gpu.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indices.size() * sizeof(uint32_t)),
                 gpu.indices.data(), GL_STATIC_DRAW);
    vertexCount_ = static_cast<int>(gpu.vertices.size());
    dirty_ = false;
}

bool Mesh::bind() {
    if (data_.indices.empty() || gl::currentContext() == 0) return false;
    if (dirty_ || !gl::alive(context_)) upload();
    glBindVertexArray(vao_);
    return true;
}

}  // namespace rexo
