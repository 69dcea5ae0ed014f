/*
 * Saves the window's picture as a PNG: saveScreenshot() reads the pixels back from framebuffer 0,
 * writePng() turns them upright and encodes them in memory, and writeWhole() puts the bytes on
 * disk. A failed read gives an empty vector, which writePng() logs and reports as false, so
 * failures reach the caller through one result.
 */
#include "engine/render/screenshot.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/screen.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace rexo {
namespace {

// Writes the bytes to a partial file beside `file` and renames it into place once every byte is on disk, so a
// full disk leaves no truncated picture behind.
bool writeWhole(const std::filesystem::path& file, const unsigned char* bytes, size_t size) {
    std::filesystem::path partial = file;
    partial += ".partial";
    FILE* out = std::fopen(partial.c_str(), "wb");
    bool ok = out && std::fwrite(bytes, 1, size, out) == size;
    // Closes the file even after a short write, and counts a failing close as a failure because
    // buffered bytes may reach the disk only then.
    ok = out && std::fclose(out) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, file, ec);
    if (ok && !ec) return true;
    // The reason is taken before the clean-up, since remove() overwrites ec.
    std::string why = ec ? ec.message() : std::strerror(errno);
    std::filesystem::remove(partial, ec);
    log::error("render", "cannot write " + file.string() + ": " + why);
    return false;
}

}  // namespace

// Returns four bytes a pixel with the bottom row first, as GL delivers them, or nothing without a
// context or with an empty size. Only the read binding is changed, and it is put back.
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
        // PNG rows run from the top down: with a height of 3, output row 0 comes from source row
        // 2.
        const uint8_t* src = rgba.data() + row * (height - 1 - y);
        std::copy(src, src + row, flipped.begin() + static_cast<long>(row * y));
    }
    // The buffer's alpha is left over from drawing and would make parts of the picture
    // see-through, so every fourth byte becomes 255.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    int length = 0;
    unsigned char* png =
        stbi_write_png_to_mem(flipped.data(), static_cast<int>(row), width, height, 4, &length);
    bool written = png && writeWhole(file, png, static_cast<size_t>(length));
    std::free(png);
    return written;
}

bool saveScreenshot(const std::filesystem::path& file, int w, int h) {
    if (!Screen::hasGraphics()) {
        log::error("render", "no graphics: screenshot " + file.string() + " not written");
        return false;
    }
    return writePng(file, w, h, readPixels(0, 0, 0, w, h));
}

}  // namespace rexo
