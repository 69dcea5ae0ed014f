#include "engine/render/screenshot.h"

#include <epoxy/gl.h>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/screen.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace rexo {

std::vector<uint8_t> readPixels(unsigned framebuffer, int x, int y, int width, int height) {
    if (gl::currentContext() == 0 || width <= 0 || height <= 0) return {};
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return px;
}

bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    size_t row = static_cast<size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() < row * height) {
        log::error("render", "no pixels to write to " + file.string());
        return false;
    }
    std::vector<uint8_t> flipped(row * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgba.data() + row * (height - 1 - y);
        std::copy(src, src + row, flipped.begin() + static_cast<long>(row * y));
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!stbi_write_png(file.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        log::error("render", "cannot write " + file.string());
        return false;
    }
    return true;
}

bool saveScreenshot(const std::filesystem::path& file) {
    if (!Screen::hasGraphics()) {
        log::error("render", "no graphics: screenshot " + file.string() + " not written");
        return false;
    }
    int w = Screen::width(), h = Screen::height();
    return writePng(file, w, h, readPixels(0, 0, 0, w, h));
}

}  // namespace rexo
