#pragma once
// The sky gradient behind everything: one full-viewport triangle on the far plane, drawn after the opaque
// meshes so that only the pixels they left uncovered pay for it.
#include "engine/render/gl_program.h"
#include "engine/render/pass_context.h"

namespace rexo {

class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    void draw(const PassContext& context);

  private:
    GlProgram program_;
    unsigned vao_ = 0;
    uint32_t context_ = 0;
};

}  // namespace rexo
