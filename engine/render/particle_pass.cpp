/*
 * Turns live particles into per-instance records and draws them as four-corner strips, with one
 * instanced call per blend mode. draw() sorts the particles of the given systems into two lists,
 * then sends each list through the one stream buffer, so a group has to be drawn before the next
 * one is uploaded. The lists are members that are only cleared, which keeps their capacity from
 * call to call.
 */
#include "engine/render/particle_pass.h"

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/render/blended_draw.h"
#include "engine/render/particle_system.h"
#include "engine/render/shaders.h"

namespace rexo {

// Attribute 0 reads four floats from `center` on, so it carries the size as its fourth value;
// `size` must stay right behind `center` in Point.
ParticlePass::ParticlePass()
    : program_("particle", shaders::kParticleVertex, shaders::kParticleFragment),
      buffer_(sizeof(Point),
              {{0, 4, offsetof(Point, center)},
               {1, 4, offsetof(Point, color)},
               {2, 1, offsetof(Point, softness)}},
              true) {}

void ParticlePass::draw(const std::vector<ParticleSystem*>& systems, const PassContext& c) {
    blended_.clear();
    additive_.clear();
    for (ParticleSystem* ps : systems) {
        if (ps->particleCount() == 0 || !c.view.drawsLayer(ps->gameObject().layer())) continue;
        std::vector<Point>& out = ps->settings().additive ? additive_ : blended_;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            float size = ps->sizeOf(p);
            if (!c.view.sees(ps->gameObject().layer(), p.position, size)) continue;
            Color col = ps->colorOf(p);
            out.push_back({{p.position.x, p.position.y, p.position.z},
                           size,
                           {col.r, col.g, col.b, col.a},
                           ps->settings().softness});
        }
    }
    if ((blended_.empty() && additive_.empty()) || !program_.valid()) return;
    program_.use();
    program_.set("uViewProj", c.view.viewProjection);
    program_.set("uRight", c.view.right);
    program_.set("uUp", c.view.up);
    setFogUniforms(program_, c);
    BlendedDraw blended(false);
    auto drawGroup = [&](const std::vector<Point>& points, bool additive) {
        if (points.empty()) return;
        buffer_.upload(points.data(), points.size());
        program_.set("uAdditive", additive ? 1.0f : 0.0f);
        // Alpha factors of zero and one leave the target's own alpha as it was, whichever group is
        // drawn.
        glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(points.size()));
        ++c.stats.drawCalls;
    };
    // The glow is added after the covering particles, so smoke cannot paint over a flash.
    drawGroup(blended_, false);
    drawGroup(additive_, true);
}

}  // namespace rexo
