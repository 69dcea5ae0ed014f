/*
 * Fills the background by drawing a triangle whose corners come from the vertex shader, with the
 * camera and sky settings passed as uniforms. It relies on the depth that the meshes wrote earlier
 * in the same view.
 */
#include "engine/render/sky_pass.h"

#include <epoxy/gl.h>

#include "engine/render/gl_context.h"
#include "engine/render/shaders.h"

namespace rexo {

SkyPass::SkyPass()
    : program_("sky", shaders::kSkyVertex, shaders::kSkyFragment), context_(gl::currentContext()) {
    // A core profile refuses to draw without a bound vertex array, so an empty one is kept.
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
    if (gl::alive(context_)) glDeleteVertexArrays(1, &vao_);
}

void SkyPass::draw(const PassContext& c) {
    if (!program_.valid()) return;
    program_.use();
    program_.set("uInvViewProj", c.view.viewProjection.inverse());
    program_.set("uCameraPos", c.view.position);
    program_.set("uForward", c.view.forward);
    program_.set("uOrtho", c.view.orthographic ? 1.0f : 0.0f);
    program_.set("uTop", c.settings.skyTop);
    program_.set("uHorizon", c.settings.skyHorizon);
    program_.set("uBottom", c.settings.skyBottom);
    program_.set("uLightDir", c.lightDirection);
    program_.set("uLightColor", c.lightColor);
    // On the far plane: only pixels that no mesh covered pass the depth test.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Culling and depth writes are off for this draw only, and both are switched back on below.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++c.stats.drawCalls;
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace rexo
