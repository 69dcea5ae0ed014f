/*
 * Provides a framebuffer to draw into and then brings the picture to the window. prepare returns a
 * multisampled buffer, a smaller one backed by a texture, or 0 for the window itself;
 * resolveToScreen, called after drawing, blits the first or stretches the second over the window.
 * The GL objects are kept between calls until the size, sample count or context changes.
 */
#include "engine/render/msaa_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace rexo {

MsaaTarget::MsaaTarget() = default;

MsaaTarget::~MsaaTarget() {
    release();
}

void MsaaTarget::release() {
    if (gl::alive(context_)) {
        // This test needs scaled_, so it comes before the reset below. Deleting the name 0 is
        // ignored by GL, which lets a half-built target be released too.
        if (!scaled_) glDeleteFramebuffers(1, &framebuffer_);  // a scaled buffer's is its texture's
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
        glDeleteVertexArrays(1, &quad_);
    }
    scaled_.reset();
    upscale_.reset();
    framebuffer_ = color_ = depth_ = quad_ = 0;
    context_ = 0;
}

unsigned MsaaTarget::prepare(int width, int height, int samples, float scale) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    if (samples < 2) samples = 0;
    // A multisampled buffer resolves only at its own size.
    if (samples || scale > 1) scale = 1;
    // A 1280x720 window at 0.75 gets a 960x540 buffer; the floor of 1 avoids an empty one.
    int bufferWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    int bufferHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    bool same = width == width_ && height == height_ && samples == samples_ && bufferWidth == bufferWidth_ &&
                bufferHeight == bufferHeight_;
    // A failed setup is remembered, so the same request returns 0 at once instead of trying and
    // warning again.
    if (same && (failed_ || gl::alive(context_))) return framebuffer_;
    release();
    width_ = width, height_ = height, samples_ = samples;
    bufferWidth_ = bufferWidth, bufferHeight_ = bufferHeight;
    failed_ = false;
    // Also taken when a scale just under 1 rounds to the full size.
    if (!samples && bufferWidth == width && bufferHeight == height) return 0;
    context_ = gl::currentContext();
    if (!(samples ? makeMultisampled() : makeScaled())) {
        log::warn("render",
                  "offscreen frame buffer unavailable; drawing without anti-aliasing, at full size");
        // Zeroes framebuffer_, so the return below sends the caller to the window.
        release();
        failed_ = true;
    }
    return framebuffer_;
}

bool MsaaTarget::makeMultisampled() {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, bufferWidth_, bufferHeight_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, bufferWidth_,
                                     bufferHeight_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the window's framebuffer bound; the caller has to bind the returned one itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

bool MsaaTarget::makeScaled() {
    scaled_ = Texture::renderTarget(bufferWidth_, bufferHeight_);
    framebuffer_ = scaled_->framebuffer();
    upscale_.emplace("upscale", shaders::kPictureVertex, shaders::kVeiledPictureFragment);
    // No attributes are set on it: a core profile needs some vertex array bound to draw at all.
    glGenVertexArrays(1, &quad_);
    return framebuffer_ && upscale_->valid();
}

bool MsaaTarget::resolveToScreen(Color veil) {
    if (!framebuffer_) return false;
    if (scaled_)
        drawScaled(veil);
    else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Both rectangles have the same size, since prepare forces the scale to 1 when
        // multisampling.
        glBlitFramebuffer(0, 0, bufferWidth_, bufferHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // True means the veil is already in the picture; the blit and the direct path leave it unused.
    return scaled_ != nullptr;
}

// The whole texture over the whole window: the quad's corners (-1..1) map to texture coordinates 0..1.
void MsaaTarget::drawScaled(Color veil) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport and the switched-off tests are not restored, so later drawing must set its own.
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    upscale_->use();
    upscale_->set("uOrigin", Vec2{0.5f, 0.5f});
    upscale_->set("uRight", Vec2{0.5f, 0});
    upscale_->set("uUp", Vec2{0, 0.5f});
    // A veil alpha of 0.25 keeps 0.75 and adds a quarter of the veil's colour, the two terms of an
    // alpha blend.
    float cover = mathf::clamp01(veil.a);
    upscale_->set("uKeep", 1 - cover);
    upscale_->set("uAdd", Vec3{veil.r * cover, veil.g * cover, veil.b * cover});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scaled_->glId());
    glBindVertexArray(quad_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

float MsaaTarget::scale() const {
    // The ratio comes from the rounded width: 101 pixels at 0.5 give 51, so about 0.505. Drawing
    // straight to the window counts as 1.
    return framebuffer_ && width_ > 0 ? static_cast<float>(bufferWidth_) / width_ : 1.0f;
}

}  // namespace rexo
