/*
 * Turns line segments into flat quads that face the camera and draws them all with one call.
 * draw() empties the vertex array, addSegment() appends two triangles per segment, and the result
 * is streamed to the GPU.
 */
#include "engine/render/line_pass.h"

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/render/blended_draw.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shaders.h"

namespace rexo {

LinePass::LinePass()
    : program_("line", shaders::kLineVertex, shaders::kLineFragment),
      buffer_(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)}, {1, 4, offsetof(Vertex, color)}}, false) {}

void LinePass::addSegment(Vec3 a, Vec3 b, float width, Color color, const CameraView& view) {
    Vec3 along = b - a;
    Vec3 toCamera = view.orthographic ? -view.forward : view.position - (a + b) * 0.5f;
    // Perpendicular to both the segment and the view, so the quad faces the camera; a width of 0.5
    // puts 0.25 on either side.
    Vec3 side = Vec3::cross(along, toCamera).normalized() * (width * 0.5f);
    if (side.sqrLength() == 0) return;  // seen end-on
    auto v = [&](Vec3 p) { return Vertex{{p.x, p.y, p.z}, {color.r, color.g, color.b, color.a}}; };
    vertices_.insert(vertices_.end(),
                     {v(a - side), v(a + side), v(b + side), v(a - side), v(b + side), v(b - side)});
}

void LinePass::draw(const std::vector<LineRenderer*>& lines, const PassContext& c) {
    vertices_.clear();
    for (LineRenderer* line : lines) {
        if (!c.view.drawsLayer(line->gameObject().layer()) || line->width() <= 0) continue;
        std::vector<Vec3> points = line->worldPositions();
        // Written as i + 1 < size because size() - 1 would wrap round for an empty line.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            addSegment(points[i], points[i + 1], line->width(), line->color(), c.view);
    }
    if (vertices_.empty() || !program_.valid()) return;
    program_.use();
    program_.set("uViewProj", c.view.viewProjection);
    setFogUniforms(program_, c);
    buffer_.upload(vertices_.data(), vertices_.size());
    BlendedDraw blended(true);
    // Colour blends by source alpha, while GL_ZERO and GL_ONE keep the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++c.stats.drawCalls;
}

}  // namespace rexo
