#pragma once
// All live particle systems seen by a camera, in two instanced draws: blended ones, then glowing ones.
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/pass_context.h"
#include "engine/render/stream_buffer.h"

namespace rexo {

class ParticleSystem;

class ParticlePass {
  public:
    ParticlePass();
    void draw(const std::vector<ParticleSystem*>& systems, const PassContext& context);

  private:
    struct Point {
        float center[3];
        float size;
        float color[4];
        float softness;
    };
    GlProgram program_;
    StreamBuffer buffer_;
    std::vector<Point> blended_, additive_;
};

}  // namespace rexo
