/*
 * Draws a frame by sorting the cameras, bringing the grid up to date once and then running each
 * camera through drawCamera(), clearView() and drawScene(). Cameras without a target share either
 * the window or an intermediate buffer, which is resolved to the window at the end. The passes
 * live in gpu_ and get their input through a PassContext; visible_, opaque_ and faded_ are scratch
 * lists refilled for a camera's scene. The GL state set along the way is put back at the end of
 * render().
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/line_pass.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/msaa_target.h"
#include "engine/render/particle_pass.h"
#include "engine/render/picture_cache.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_pass.h"
#include "engine/render/sky_pass.h"
#include "engine/render/texture.h"

namespace rexo {

// Keeps the passes together with the context they were made in, so that they are replaced as one
// when that context is gone.
struct Renderer::Gpu {
    uint32_t context = gl::currentContext();
    SkyPass sky;
    MeshPass meshes;
    ShadowPass shadows;
    LinePass lines;
    ParticlePass particles;
    MsaaTarget msaa;
    PictureCache pictures;
};

Renderer::Renderer(World&) {}
// Defined here because destroying gpu_ needs the complete Gpu type.
Renderer::~Renderer() = default;

int Renderer::pictureRedraws() const {
    return gpu_ ? gpu_->pictures.redraws() : 0;
}

void Renderer::render(World& world) {
    stats_ = {};
    // Reset before the early return, so that a frame without graphics does not leave the last
    // frame's answer standing and make the interface skip its panel.
    veilLaid_ = false;
    now_ = world.clock().unscaledTime();
    if (!Screen::hasGraphics() || gl::currentContext() == 0) return;
    if (!gpu_ || !gl::alive(gpu_->context)) gpu_ = std::make_unique<Gpu>();

    // Sorts a copy, which leaves the live list in its own order. Cameras with targets come first
    // and depth decides within each group: a target camera of depth 5 and screen cameras of depths
    // 0 and -1 draw as 5, -1, 0. Equal depths keep their list order.
    std::vector<Camera*> order = cameras_.items();
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
        return ta != tb ? ta : a->depth() < b->depth();
    });
    const Screen& size = world.subsystem<Screen>();
    int width = size.width(), height = size.height();
    // Screen cameras that only clear (loading screens) draw straight into the window.
    unsigned screen = drawsOnlyClears(order)
                          ? 0
                          : gpu_->msaa.prepare(width, height, Quality::msaaSamples(), Quality::renderScale());

    // Must come before the first drawCamera(), since every scene drawn below collects from the
    // grid.
    grid_.update();
    float screenScale = screen ? gpu_->msaa.scale() : 1;
    // The screen is cleared after the cameras with targets, in the same batch of work as what is drawn on
    // it: a clear of its own would be one more hand-over to the rasteriser.
    auto onScreen = std::partition_point(order.begin(), order.end(),
                                         [](const Camera* c) { return c->targetTexture() != nullptr; });
    for (auto it = order.begin(); it != onScreen; ++it) drawCamera(**it, screen, screenScale);
    clearScreen(screen, width, height);
    for (auto it = onScreen; it != order.end(); ++it) drawCamera(**it, screen, screenScale);
    gpu_->pictures.endFrame();

    if (screen) {
        // The source is asked only when the resolve can lay a veil. The veil counts as laid only
        // if the resolve reports success and the colour has some cover; otherwise the interface
        // still has to draw its panel.
        Color veil = veilSource_ && gpu_->msaa.laysVeils() ? veilSource_() : Color::clear();
        veilLaid_ = gpu_->msaa.resolveToScreen(veil) && veil.a > 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// glClear obeys the scissor box and the depth mask, so the scissor goes off and depth writes go on
// first; a leftover of either could leave part of the buffer uncleared.
void Renderer::clearScreen(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// An empty camera list also gives true, so such a frame just clears the window.
bool Renderer::drawsOnlyClears(const std::vector<Camera*>& cameras) {
    return std::all_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        return c->targetTexture() || (c->cullingMask() == 0 && c->clearFlags() != Camera::Clear::Sky);
    });
}

void Renderer::drawCamera(Camera& camera, unsigned screenFramebuffer, float screenScale) {
    const std::shared_ptr<Texture>& target = camera.targetTexture();
    if (target && !target->framebuffer()) return;  // made without GL: nothing to draw into
    CameraView view = CameraView::of(camera);
    // Only the shared screen buffer may be smaller than the window, so a camera with its own
    // target keeps its pixel rectangle. This has to happen before clearView() uses the rectangle.
    if (!target) view.scalePixels(screenScale);
    ++stats_.cameras;
    unsigned framebuffer = target ? target->framebuffer() : screenFramebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    clearView(camera, view.pixels);
    // The cache gets the drawing as a callback and passes in the view to draw with, which need not
    // be the camera's own.
    if (PictureCache::suits(camera))
        gpu_->pictures.show(camera, view, framebuffer, now_,
                            [&](const CameraView& cached) { drawScene(camera, cached); });
    else
        drawScene(camera, view);
}

// The viewport does not limit glClear, so the scissor keeps one camera's clear from wiping what
// others drew elsewhere in the same buffer.
void Renderer::clearView(const Camera& camera, const Camera::PixelRect& p) {
    glViewport(p.x, p.y, p.width, p.height);
    glScissor(p.x, p.y, p.width, p.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case Camera::Clear::Sky:  // drawn after the opaque meshes, where they left the far depth
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::SolidColor: {
            Color bg = camera.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
}

// The first live light replaces both the direction and the colour from the settings; further
// lights are not read here.
void Renderer::drawScene(const Camera& camera, const CameraView& view) {
    Vec3 lightDir = settings_.lightDirection;
    Color lightColor = settings_.lightColor;
    if (!lights_.items().empty()) {
        const Light& l = *lights_.items().front();
        lightDir = l.transform().forward();
        lightColor = l.color() * l.intensity();
    }
    PassContext context{view, settings_, lightDir.normalized(), lightColor, stats_};
    glEnable(GL_DEPTH_TEST);
    // Equality has to pass: drawFaded() draws the same surfaces twice, and the second time their
    // depth equals what the first left.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    grid_.collect(view, visible_);
    // opaque_ and faded_ are valid only when this is true; otherwise they may still hold another
    // camera's meshes, and visible_ is drawn whole.
    const bool fades = camera.showsFades() && splitFaded();
    gpu_->meshes.draw(fades ? opaque_ : visible_, context);
    if (camera.clearFlags() == Camera::Clear::Sky) gpu_->sky.draw(context);
    if (Quality::blobShadows()) gpu_->shadows.draw(visible_, context);
    gpu_->lines.draw(lines_.items(), context);
    gpu_->particles.draw(particles_.items(), context);
    if (fades) drawFaded(context);
}

// Fades of 1, 0.4 and 0 go to opaque_, to faded_ and to neither list. visible_ itself stays whole,
// so the shadow pass still receives all three. Reversing the nearest-first order puts the farthest
// faded mesh first for blending.
bool Renderer::splitFaded() {
    auto faded = [](const VisibleMesh& v) { return v.renderer->fade() < 1; };
    if (std::none_of(visible_.begin(), visible_.end(), faded)) return false;
    opaque_.clear();
    faded_.clear();
    for (const VisibleMesh& v : visible_)
        if (!faded(v))
            opaque_.push_back(v);
        else if (v.renderer->fade() > 0)
            faded_.push_back(v);
    std::reverse(faded_.begin(), faded_.end());
    return true;
}

// Last, over everything they may stand in front of: first their depth alone, so that only each one's
// nearest surface takes colour, then that surface blended by its fade (the instances' alpha).
void Renderer::drawFaded(const PassContext& context) {
    // Happens when every faded renderer in view has a fade of 0.
    if (faded_.empty()) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gpu_->meshes.draw(faded_, context);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // A fade of 0.25 over a background of 0.4 turns a surface colour of 0.8 into 0.2 + 0.3 = 0.5.
    // The second pair of factors keeps the buffer's own alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gpu_->meshes.draw(faded_, context);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace rexo
