#pragma once
// The offscreen frame buffer that screen cameras draw into when anti-aliasing is on (multisampled, at the
// window's size) or when the 3D view draws at a lower resolution (scale under 1, without anti-aliasing);
// resolved into the window's frame buffer at the end of the 3D pass. A multisampled buffer resolves with a
// blit; a smaller one is a texture drawn over the window with linear filtering by a quad of our own (the
// driver's scaled blit builds a shader of its own in every process, which costs a software renderer about
// a tenth of a second on the first frame; our program is compiled once and cached by the driver). That quad
// can lay a veil over the view on its way (see Renderer::setVeilSource).
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/gl_program.h"

namespace rexo {

class Texture;

class MsaaTarget {
  public:
    MsaaTarget();
    ~MsaaTarget();
    MsaaTarget(const MsaaTarget&) = delete;
    MsaaTarget& operator=(const MsaaTarget&) = delete;

    // (Re)makes the buffers when the size, sample count or scale changed; returns the frame buffer (0 when
    // neither is asked for, and on failure).
    unsigned prepare(int width, int height, int samples, float scale = 1);
    // Copies the buffer into the window's frame buffer (which it leaves bound), laying `veil` over it (a
    // colour, alpha its cover) where the buffer is smaller; true when it laid it.
    bool resolveToScreen(Color veil = Color::clear());
    // Whether resolveToScreen lays veils with the buffers as they are.
    bool laysVeils() const { return scaled_ != nullptr; }
    // The buffer's pixels per window pixel (1 without one).
    float scale() const;

  private:
    void release();
    bool makeMultisampled();
    bool makeScaled();
    void drawScaled(Color veil);
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    std::shared_ptr<Texture> scaled_;  // the smaller view's colour and depth
    std::optional<GlProgram> upscale_;
    unsigned quad_ = 0;  // an empty vertex array for the quad's four corners
    int width_ = 0, height_ = 0, samples_ = 0;
    int bufferWidth_ = 0, bufferHeight_ = 0;
    bool failed_ = false;  // these settings did not give a complete buffer: do not retry them
    uint32_t context_ = 0;
};

}  // namespace rexo
