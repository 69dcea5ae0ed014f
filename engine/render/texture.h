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
    // One byte per pixel, read as that value in all four channels (a quarter of the memory of RGBA).
    static std::shared_ptr<Texture> fromGrey(int width, int height, const uint8_t* grey, bool smooth = true);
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
    // Replaces the pixels (same size and kind: RGBA, or grey for a grey texture).
    void update(const uint8_t* pixels);
    // Replaces the pixels of a region, rows top-down and tightly packed (same kind as the texture's).
    void updateRegion(int x, int y, int width, int height, const uint8_t* pixels);

  private:
    Texture() = default;
    static std::shared_ptr<Texture> fromRgba(int width, int height, const uint8_t* rgba, bool smooth,
                                             bool grey);
    int width_ = 0, height_ = 0;
    unsigned texture_ = 0, framebuffer_ = 0, depth_ = 0;
    uint32_t context_ = 0;  // the GL context the objects belong to (0: none)
    bool renderTarget_ = false;
    bool grey_ = false;
};

}  // namespace rexo
