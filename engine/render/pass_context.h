#pragma once
// What every pass gets for drawing one camera.
#include "engine/render/camera_view.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_settings.h"

namespace rexo {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // meshes drawn (all cameras)
    int triangles = 0;
    int cameras = 0;
};

struct PassContext {
    const CameraView& view;
    const RenderSettings& settings;
    Vec3 lightDirection;  // the way the light travels
    Color lightColor;
    RenderStats& stats;
};

// Fog and camera uniforms shared by the passes' shaders.
inline void setFogUniforms(GlProgram& p, const PassContext& c) {
    p.set("uFogColor", c.settings.fogColor);
    p.set("uFogRange", Vec2{c.settings.fogStart, c.settings.fogEnd});
    p.set("uFogOn", c.settings.fog && !c.view.orthographic ? 1.0f : 0.0f);
    p.set("uCameraPos", c.view.position);
}

}  // namespace rexo
