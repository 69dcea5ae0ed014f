/*
 * Creates, updates and frees 2D textures and render targets. The factories all go through the
 * private fromRgba, which fixes size, filter and format; a render target then adds a depth buffer
 * and a framebuffer around that colour texture. The stored context id decides whether GL may be
 * called later on.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"

namespace rexo {

std::shared_ptr<Texture> Texture::fromGrey(int width, int height, const uint8_t* grey, bool smooth) {
    // Storage is allocated empty first and filled by update, which does nothing for null pixels or
    // without a context.
    std::shared_ptr<Texture> t = fromRgba(width, height, nullptr, smooth, true);
    t->update(grey);
    return t;
}

std::shared_ptr<Texture> Texture::fromRgba(int width, int height, const uint8_t* rgba, bool smooth) {
    return fromRgba(width, height, rgba, smooth, false);
}

std::shared_ptr<Texture> Texture::fromRgba(int width, int height, const uint8_t* rgba, bool smooth,
                                           bool grey) {
    std::shared_ptr<Texture> t(new Texture());
    t->grey_ = grey;
    // Zero or negative sizes become 1, so width() and height() can differ from what was asked for.
    t->width_ = width > 0 ? width : 1;
    t->height_ = height > 0 ? height : 1;
    t->context_ = gl::currentContext();
    if (!t->context_) return t;
    glGenTextures(1, &t->texture_);
    glBindTexture(GL_TEXTURE_2D, t->texture_);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. With the default alignment of 4, a grey row of 5 pixels would be
    // read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (grey) {
        const GLint swizzle[] = {GL_RED, GL_RED, GL_RED, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->width_, t->height_, 0, GL_RED, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width_, t->height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height) {
    std::shared_ptr<Texture> t = fromRgba(width, height, nullptr, true);
    t->renderTarget_ = true;
    if (!t->context_) return t;
    glGenRenderbuffers(1, &t->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t->width_, t->height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLint previous = 0;
    // The caller may be in the middle of drawing to another target, so its framebuffer is
    // remembered and bound again at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &t->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render", "render target " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return t;
}

Texture::~Texture() {
    // Once the context is gone its objects went with it, and the same ids could name objects of
    // another context.
    if (!gl::alive(context_)) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void Texture::update(const uint8_t* pixels) {
    updateRegion(0, 0, width_, height_, pixels);
}

void Texture::updateRegion(int x, int y, int width, int height, const uint8_t* pixels) {
    if (!gl::alive(context_) || !texture_ || !pixels) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The format must match the one chosen at creation: one byte per pixel for grey, four
    // otherwise.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, grey_ ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace rexo
