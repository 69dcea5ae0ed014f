/*
 * Draws the poster's pixels in memory and builds a texture from them at the poster's fixed size.
 */
#include "game/services/MenuAdPoster.h"

#include "engine/render/texture.h"
#include "game/art/PromoPoster.h"

namespace game {

std::shared_ptr<rexo::Texture> MenuAdPoster() {
    std::vector<uint8_t> pixels = art::PromoPoster();
    return rexo::Texture::fromRgba(art::kPosterWidth, art::kPosterHeight, pixels.data());
}

}  // namespace game
