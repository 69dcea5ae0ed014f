#pragma once
// Draws the interface's triangles over the frame with its own shaders: plain colour, textured and tinted
// graphics, and distance-field text with an optional outline. Premultiplied alpha, no depth test.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/color.h"

namespace rexo {

class GlProgram;
class Texture;
class UiMesh;

// A full-window plain quad of the mesh that the renderer laid over the 3D view (Renderer::setVeilSource):
// it is left out, and what is drawn before it gets the same veil.
struct UiVeil {
    size_t first = 0;  // its six vertices
    Color color;
};

class UiRenderer {
  public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws a mesh in drawable pixels into the default framebuffer.
    void draw(const UiMesh& mesh, int width, int height, const UiVeil* laid = nullptr);

  private:
    void prepare();
    std::unique_ptr<GlProgram> plain_, picture_, text_;
    unsigned vao_ = 0, vbo_ = 0;
    uint32_t context_ = 0;
};

}  // namespace rexo
