#pragma once
// Line renderers as camera-facing strips, built on the CPU each frame and drawn in one call. Lines follow
// the camera's culling mask; being few and long, they skip the per-layer distances.
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/pass_context.h"
#include "engine/render/stream_buffer.h"

namespace rexo {

class LineRenderer;

class LinePass {
  public:
    LinePass();
    void draw(const std::vector<LineRenderer*>& lines, const PassContext& context);

  private:
    struct Vertex {
        float position[3];
        float color[4];
    };
    void addSegment(Vec3 a, Vec3 b, float width, Color color, const CameraView& view);

    GlProgram program_;
    StreamBuffer buffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace rexo
