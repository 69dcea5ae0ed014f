#pragma once
// Draws the interface's triangles over the frame with its own shaders: plain colour, textured and tinted
// graphics, and distance-field text with an optional outline. Premultiplied alpha, no depth test.
#include <cstdint>
#include <memory>

namespace rexo {

class GlProgram;
class Texture;
class UiMesh;

class UiRenderer {
  public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws a mesh in drawable pixels into the default framebuffer.
    void draw(const UiMesh& mesh, int width, int height);

  private:
    void prepare();
    std::unique_ptr<GlProgram> plain_, picture_, text_;
    unsigned vao_ = 0, vbo_ = 0;
    uint32_t context_ = 0;
};

}  // namespace rexo
