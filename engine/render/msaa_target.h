#pragma once
// The multisampled frame buffer that screen cameras draw into when anti-aliasing is on; resolved into the
// window's frame buffer at the end of the 3D pass.
#include <cstdint>

namespace rexo {

class MsaaTarget {
  public:
    MsaaTarget() = default;
    ~MsaaTarget();
    MsaaTarget(const MsaaTarget&) = delete;
    MsaaTarget& operator=(const MsaaTarget&) = delete;

    // (Re)makes the buffers when the size or sample count changed; returns the frame buffer (0 on failure).
    unsigned prepare(int width, int height, int samples);
    void resolveToScreen() const;

  private:
    void release();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool failed_ = false;  // these settings did not give a complete buffer: do not retry them
    uint32_t context_ = 0;
};

}  // namespace rexo
