#pragma once
// The offscreen frame buffer that screen cameras draw into when anti-aliasing is on (multisampled, at the
// window's size) or when the 3D view draws at a lower resolution (scale under 1, without anti-aliasing);
// resolved into the window's frame buffer at the end of the 3D pass, scaled up with linear filtering.
#include <cstdint>

namespace rexo {

class MsaaTarget {
  public:
    MsaaTarget() = default;
    ~MsaaTarget();
    MsaaTarget(const MsaaTarget&) = delete;
    MsaaTarget& operator=(const MsaaTarget&) = delete;

    // (Re)makes the buffers when the size, sample count or scale changed; returns the frame buffer (0 when
    // neither is asked for, and on failure).
    unsigned prepare(int width, int height, int samples, float scale = 1);
    void resolveToScreen() const;
    // The buffer's pixels per window pixel (1 without one).
    float scale() const;

  private:
    void release();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    int bufferWidth_ = 0, bufferHeight_ = 0;
    bool failed_ = false;  // these settings did not give a complete buffer: do not retry them
    uint32_t context_ = 0;
};

}  // namespace rexo
