#pragma once
// A vertex array over one streamed buffer of per-instance (or per-vertex) records, for the passes that
// build their geometry each frame: shadows, lines, particles.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rexo {

class StreamBuffer {
  public:
    struct Attribute {
        unsigned location;
        int components;  // floats
        size_t offset;   // bytes into the record
    };
    // perInstance: the attributes advance once per instance (divisor 1), else once per vertex.
    StreamBuffer(size_t stride, const std::vector<Attribute>& attributes, bool perInstance);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Uploads the records and leaves the vertex array bound.
    void upload(const void* records, size_t count);

  private:
    size_t stride_;
    unsigned vao_ = 0, buffer_ = 0;
    uint32_t context_ = 0;
};

}  // namespace rexo
