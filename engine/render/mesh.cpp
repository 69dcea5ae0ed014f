#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/gl_context.h"

namespace rexo {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

uint8_t toByte(float v) {
    return static_cast<uint8_t>(mathf::clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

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
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              (void*)offsetof(Vertex, color));
    }
    std::vector<Vertex> vertices(data_.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec3 p = data_.positions[i];
        Vec3 n = i < data_.normals.size() ? data_.normals[i] : Vec3::up();
        Color c = i < data_.colors.size() ? data_.colors[i] : Color::white();
        vertices[i] = {
            {p.x, p.y, p.z}, {n.x, n.y, n.z}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.indices.size() * sizeof(uint32_t)),
                 data_.indices.data(), GL_STATIC_DRAW);
    dirty_ = false;
}

bool Mesh::bind() {
    if (data_.indices.empty() || gl::currentContext() == 0) return false;
    if (dirty_ || !gl::alive(context_)) upload();
    glBindVertexArray(vao_);
    return true;
}

}  // namespace rexo
