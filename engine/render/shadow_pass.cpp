/*
 * Turns the visible meshes of a frame into a list of ground discs and draws them with one
 * instanced call. The CPU loop decides position, radius and strength; the shader only shapes the
 * soft rim and applies fog. The disc list is a member so that its memory is reused from frame to
 * frame.
 */
#include "engine/render/shadow_pass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/blended_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/shaders.h"

namespace rexo {

// The first attribute reads four floats starting at center, so radius must stay directly behind it
// in Disc.
ShadowPass::ShadowPass()
    : program_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      buffer_(sizeof(Disc), {{0, 4, offsetof(Disc, center)}, {1, 1, offsetof(Disc, alpha)}}, true) {}

void ShadowPass::draw(const std::vector<VisibleMesh>& visible, const PassContext& c) {
    discs_.clear();
    float ground = c.settings.groundHeight;
    const float smallest = Quality::smallestPixels() * 4;  // a faint disc: it needs a few pixels to show
    for (const VisibleMesh& v : visible) {
        if (v.distance > kShadowDistance) break;  // nearest first
        MeshRenderer* r = v.renderer;
        if (!r->blobShadow()) continue;
        Vec3 center = r->boundsCenter(), ext = r->boundsExtents();
        float radius = std::max(ext.x, ext.z) * 1.25f;
        float lift = center.y - ext.y - ground;  // how far the bottom is above the ground
        // Full strength up to 112.5 units, then falling to zero at 150: at 131.25 it is 18.75 /
        // 37.5 = 0.5.
        float near = mathf::clamp01((kShadowDistance - v.distance) / (kShadowDistance * 0.25f));
        // A disc vanishes once the lift reaches four radii; a mesh sunk into the ground has
        // negative lift, which clamps to full strength.
        float fade = (1 - mathf::clamp01(lift / std::max(radius * 4, 1e-3f))) * near;
        Vec3 at{center.x, ground + 0.02f, center.z};
        if (fade <= 0 || radius <= 0 || !c.view.sees(r->gameObject().layer(), at, radius)) continue;
        if (c.view.pixelSize(at, radius) < smallest) continue;
        discs_.push_back({{at.x, at.y, at.z}, radius, c.settings.shadowStrength * fade});
    }
    if (discs_.empty() || !program_.valid()) return;
    program_.use();
    program_.set("uViewProj", c.view.viewProjection);
    setFogUniforms(program_, c);
    buffer_.upload(discs_.data(), discs_.size());
    BlendedDraw blended(false);
    // Zero and one for alpha leave the target's own alpha untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Together with the 0.02 lift, this pulls the discs towards the viewer so they don't flicker
    // against the ground.
    glPolygonOffset(-1, -4);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(discs_.size()));
    ++c.stats.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace rexo
