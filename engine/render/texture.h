#pragma once
// A GL texture: made from RGBA8 pixels or as a render target (colour + depth) that cameras draw into and
// interface images show. Owned through shared_ptr; the GL objects are freed with the last owner. Without a
// GL context the texture keeps only its size (nothing is uploaded). A render target's rows run bottom-up
// (GL order): v = 0 is its bottom edge.
#include <cstdint>
#include <memory>
#include <vector>

namespace rexo {

class Texture {
  public:
    static std::shared_ptr<Texture> fromRgba(int width, int height, const uint8_t* rgba, bool smooth = true);
    static std::shared_ptr<Texture> renderTarget(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned glId() const { return texture_; }
    // The framebuffer of a render target (0 otherwise).
    unsigned framebuffer() const { return framebuffer_; }
    bool isRenderTarget() const { return framebuffer_ != 0 || renderTarget_; }
    // Replaces the pixels (same size).
    void update(const uint8_t* rgba);

  private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    unsigned texture_ = 0, framebuffer_ = 0, depth_ = 0;
    uint32_t context_ = 0;  // the GL context the objects belong to (0: none)
    bool renderTarget_ = false;
};

}  // namespace rexo
