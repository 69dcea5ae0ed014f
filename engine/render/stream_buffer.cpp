/*
 * Records the layout of a record once in a vertex array, then refills the buffer behind it on each
 * upload. The caller draws straight after upload, while the array is still bound.
 */
#include "engine/render/stream_buffer.h"

#include <epoxy/gl.h>

#include "engine/render/gl_context.h"

namespace rexo {

StreamBuffer::StreamBuffer(size_t stride, const std::vector<Attribute>& attributes, bool perInstance)
    : stride_(stride), context_(gl::currentContext()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        // The pointer call captures the buffer bound at this moment, so the bind above must come
        // first.
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(a.offset));
        glVertexAttribDivisor(a.location, perInstance ? 1 : 0);
    }
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    if (!gl::alive(context_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::upload(const void* records, size_t count) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto bytes = static_cast<GLsizeiptr>(count * stride_);
    // Passing null gives the buffer fresh storage, so the driver need not wait for draws still
    // reading the old records.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, records);
}

}  // namespace rexo
