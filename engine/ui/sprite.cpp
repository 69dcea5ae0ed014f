#include "engine/ui/sprite.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace rexo {

Sprite::Sprite(int width, int height, std::vector<uint8_t> rgba, SpriteBorder border)
    : width_(width), height_(height), pixels_(std::move(rgba)), border_(border) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
}

Sprite::~Sprite() = default;

const Texture* Sprite::texture() {
    if (!Screen::hasGraphics()) return nullptr;
    if (!texture_) texture_ = Texture::fromRgba(width_, height_, pixels_.data(), true);
    return texture_.get();
}

}  // namespace rexo
