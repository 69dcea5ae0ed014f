/*
 * Holds a picture's pixels and derives two things from them on demand, a texture and the colour of
 * the sliced middle, keeping each for later calls.
 */
#include "engine/ui/sprite.h"

#include <cmath>
#include <cstring>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace rexo {

Sprite::Sprite(int width, int height, std::vector<uint8_t> rgba, SpriteBorder border)
    : width_(width), height_(height), pixels_(std::move(rgba)), border_(border) {
    // Forces exactly four bytes per pixel, since later reads index by width and height; missing
    // bytes become zero and extra ones are dropped.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
}

Sprite::~Sprite() = default;

std::optional<Color> Sprite::plainMiddle() const {
    if (plainMiddle_) return *plainMiddle_;
    // Rounding up leaves a partly covered pixel to the border. Width 96 with borders of 34 scans
    // columns 34 to 61.
    const int x0 = static_cast<int>(std::ceil(border_.left)),
              x1 = width_ - static_cast<int>(std::ceil(border_.right));
    const int y0 = static_cast<int>(std::ceil(border_.top)),
              y1 = height_ - static_cast<int>(std::ceil(border_.bottom));
    std::optional<Color> plain;
    if (border_.any() && x0 < x1 && y0 < y1) {
        auto at = [&](int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; };
        const uint8_t* first = at(x0, y0);
        bool same = true;
        for (int y = y0; y < y1 && same; ++y)
            for (int x = x0; x < x1 && same; ++x) same = std::memcmp(at(x, y), first, 4) == 0;
        if (same) plain = Color::rgb8(first[0], first[1], first[2], first[3]);
    }
    // Sets the outer optional even when no plain colour was found, so the scan is not repeated.
    plainMiddle_ = plain;
    return plain;
}

const Texture* Sprite::texture() {
    if (!Screen::hasGraphics()) return nullptr;
    if (!texture_) texture_ = Texture::fromRgba(width_, height_, pixels_.data(), true);
    return texture_.get();
}

}  // namespace rexo
