/*
 * Keeps one oversized top-down picture per camera and fills the camera's view from it. In show(),
 * covers() decides whether the stored picture still serves, redraw() renders it anew through the
 * caller's drawScene if not, and copy() samples the turned view out of it. They share a record
 * whose centre, half height and aspect tie world x and z to texture coordinates. endFrame()
 * belongs after the frame's show() calls, as it drops the records they did not mark.
 */
#include "engine/render/picture_cache.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace rexo {
namespace {

constexpr float kCacheScale = 2;  // the cache spans this many view heights (and widths)

// The slot fills the high 32 bits and the generation the low ones, so a camera that takes over a
// slot under a new generation does not inherit the old picture.
uint64_t keyOf(const Camera& c) {
    return static_cast<uint64_t>(c.slot()) << 32 | c.generation();
}

// Half the view's width and height in world units.
Vec2 halfView(const Camera& c) {
    return {c.orthographicSize() * c.aspect(), c.orthographicSize()};
}

}  // namespace

PictureCache::PictureCache()
    : program_("picture", shaders::kPictureVertex, shaders::kPictureFragment),
      context_(gl::currentContext()) {
    // The vertex array stays empty, but a core profile draws nothing without one bound.
    glGenVertexArrays(1, &vao_);
}

PictureCache::~PictureCache() {
    if (gl::alive(context_)) glDeleteVertexArrays(1, &vao_);
}

bool PictureCache::suits(const Camera& camera) {
    // The limit of -0.999 allows a tilt of about 2.5 degrees from straight down.
    return camera.cachesPicture() && camera.orthographic() && camera.targetTexture() &&
           camera.transform().forward().y < -0.999f;
}

bool PictureCache::covers(const Picture& p, const Camera& camera, double now) const {
    if (!p.texture || p.refresh != camera.pictureRefreshes() || now - p.drawnAt >= kRefreshSeconds)
        return false;
    // Exact comparison works here because redraw() stored these values from the same expressions.
    if (p.halfHeight != camera.orthographicSize() * kCacheScale || p.aspect != camera.aspect()) return false;
    // The view may turn about the camera: it stays inside while the circle round its corners does.
    Vec2 half = halfView(camera);
    // With an orthographic size of 10 and aspect 1, the reach is about 14.1 and the picture's half
    // side 20, so the camera can move about 5.9 units along x or z before a redraw.
    float reach = half.length();
    Vec3 at = camera.transform().position();
    return std::fabs(at.x - p.center.x) + reach <= p.halfHeight * p.aspect &&
           std::fabs(at.z - p.center.z) + reach <= p.halfHeight;
}

void PictureCache::redraw(Picture& p, const Camera& camera, const CameraView& view, double now,
                          const DrawScene& drawScene) {
    // Pixels grow by the same factor as the world area, so the picture is as sharp as the view
    // itself.
    int width = view.pixels.width * static_cast<int>(kCacheScale);
    int height = view.pixels.height * static_cast<int>(kCacheScale);
    if (!p.texture || p.texture->width() != width || p.texture->height() != height)
        p.texture = Texture::renderTarget(width, height);
    // Without a frame buffer the record's placement and time stay as they were, and show() skips
    // the copy.
    if (!p.texture->framebuffer()) return;
    p.center = camera.transform().position();
    p.halfHeight = camera.orthographicSize() * kCacheScale;
    p.aspect = camera.aspect();
    p.refresh = camera.pictureRefreshes();
    p.drawnAt = now;
    ++redraws_;
    // Looking straight down with +z up the picture: u runs along +x, v along +z.
    CameraView cache = CameraView::orthographicAt(camera, p.center, Quat::euler(90, 0, 0), p.halfHeight,
                                                  {0, 0, width, height});
    glBindFramebuffer(GL_FRAMEBUFFER, p.texture->framebuffer());
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, so state left by an earlier pass could
    // keep parts of the old picture or its depth.
    glDisable(GL_SCISSOR_TEST);
    Color bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScene(cache);
}

void PictureCache::copy(const Picture& p, const Camera& camera, const CameraView& view) {
    if (!program_.valid()) return;
    Vec2 half = halfView(camera);
    Vec3 at = camera.transform().position(), right = view.right * half.x, up = view.up * half.y;
    float spanU = 2 * p.halfHeight * p.aspect, spanV = 2 * p.halfHeight;
    program_.use();
    // The view's centre and half extents in texture units. With a span of 40, a camera 5 units
    // along +x from the picture's centre gets u = 5 / 40 + 0.5 = 0.625, and a half width of 10
    // becomes 0.25.
    program_.set("uOrigin", Vec2{(at.x - p.center.x) / spanU + 0.5f, (at.z - p.center.z) / spanV + 0.5f});
    program_.set("uRight", Vec2{right.x / spanU, right.z / spanV});
    program_.set("uUp", Vec2{up.x / spanU, up.z / spanV});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, p.texture->glId());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void PictureCache::show(const Camera& camera, const CameraView& view, unsigned framebuffer, double now,
                        const DrawScene& drawScene) {
    Picture& p = pictures_[keyOf(camera)];
    p.used = true;
    if (!covers(p, camera, now)) redraw(p, camera, view, now, drawScene);
    // redraw() leaves the cache's own frame buffer and viewport set, so both are set again before
    // the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view.pixels.x, view.pixels.y, view.pixels.width, view.pixels.height);
    if (p.texture && p.texture->framebuffer()) copy(p, camera, view);
}

void PictureCache::endFrame() {
    // Unused records go first, and only then are the marks reset for the next frame; the other
    // order would drop every picture.
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, p] : pictures_) p.used = false;
}

}  // namespace rexo
