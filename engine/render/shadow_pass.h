#pragma once
// Soft blob shadows: a dark disc on the ground plane under each visible renderer marked for one, sized by
// its footprint and fading as it rises above the ground, and near the camera only: they fade out over the
// last quarter of kShadowDistance. One instanced draw for all of them.
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/pass_context.h"
#include "engine/render/render_grid.h"
#include "engine/render/stream_buffer.h"

namespace rexo {

class MeshRenderer;

class ShadowPass {
  public:
    ShadowPass();
    static constexpr float kShadowDistance = 150;
    void draw(const std::vector<VisibleMesh>& visible, const PassContext& context);

  private:
    struct Disc {
        float center[3];
        float radius;
        float alpha;
    };
    GlProgram program_;
    StreamBuffer buffer_;
    std::vector<Disc> discs_;
};

}  // namespace rexo
