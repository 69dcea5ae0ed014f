#pragma once
// Two-sided blended drawing for the passes after the opaque ones (shadows, lines, particles). The passes set
// their own blend function; the scope's end puts back what the opaque passes expect: culling, depth writes,
// no blending and no bound vertex array.

namespace rexo {

class BlendedDraw {
  public:
    // writesDepth false also turns depth writes off for the scope.
    explicit BlendedDraw(bool writesDepth);
    ~BlendedDraw();
    BlendedDraw(const BlendedDraw&) = delete;
    BlendedDraw& operator=(const BlendedDraw&) = delete;

  private:
    bool writesDepth_;
};

}  // namespace rexo
