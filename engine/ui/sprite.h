#pragma once
// An RGBA picture for interface images, with optional nine-slice borders (pixels kept unscaled at the edges
// when the image is stretched). The pixels stay on the CPU; the texture is made when first drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"

namespace rexo {

class Texture;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
  public:
    // rgba: width * height pixels, top row first.
    Sprite(int width, int height, std::vector<uint8_t> rgba, SpriteBorder border = {});
    ~Sprite();

    int width() const { return width_; }
    int height() const { return height_; }
    const SpriteBorder& border() const { return border_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Null without graphics.
    const Texture* texture();
    // The colour of the part between the slice borders when every pixel there has it (a panel's or a
    // button's plain middle, drawn untextured so that its many pixels read no texture); none otherwise.
    std::optional<Color> plainMiddle() const;

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    SpriteBorder border_;
    std::shared_ptr<Texture> texture_;
    mutable std::optional<std::optional<Color>> plainMiddle_;  // worked out on first use
};

}  // namespace rexo
