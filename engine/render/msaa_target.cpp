#include "engine/render/msaa_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"

namespace rexo {

MsaaTarget::~MsaaTarget() {
    release();
}

void MsaaTarget::release() {
    if (gl::alive(context_)) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = color_ = depth_ = 0;
    context_ = 0;
}

unsigned MsaaTarget::prepare(int width, int height, int samples, float scale) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    if (samples < 2) samples = 0;
    // A multisampled buffer resolves only at its own size.
    if (samples || scale > 1) scale = 1;
    int bufferWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    int bufferHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    bool same = width == width_ && height == height_ && samples == samples_ && bufferWidth == bufferWidth_ &&
                bufferHeight == bufferHeight_;
    if (same && (failed_ || gl::alive(context_))) return framebuffer_;
    release();
    width_ = width, height_ = height, samples_ = samples;
    bufferWidth_ = bufferWidth, bufferHeight_ = bufferHeight;
    failed_ = false;
    if (!samples && bufferWidth == width && bufferHeight == height) return 0;
    context_ = gl::currentContext();
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, bufferWidth, bufferHeight);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, bufferWidth,
                                     bufferHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log::warn("render",
                  "offscreen frame buffer unavailable; drawing without anti-aliasing, at full size");
        release();
        failed_ = true;
    }
    return framebuffer_;
}

void MsaaTarget::resolveToScreen() const {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    bool scaled = bufferWidth_ != width_ || bufferHeight_ != height_;
    glBlitFramebuffer(0, 0, bufferWidth_, bufferHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

float MsaaTarget::scale() const {
    return framebuffer_ && width_ > 0 ? static_cast<float>(bufferWidth_) / width_ : 1.0f;
}

}  // namespace rexo
