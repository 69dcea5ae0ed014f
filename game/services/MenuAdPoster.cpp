#include "game/services/MenuAdPoster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "game/art/LevelPictures.h"

namespace game {

std::shared_ptr<rexo::Texture> MenuAdPoster() {
    constexpr int kWidth = 512, kHeight = 288;
    const auto& map = *art::LevelPicture(12);
    const std::vector<uint8_t>& src = map.pixels();
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int sx = x * map.width() / kWidth, sy = y * map.height() / kHeight;
            const uint8_t* s = &src[(static_cast<size_t>(sy) * map.width() + sx) * 4];
            uint8_t* d = &out[(static_cast<size_t>(y) * kWidth + x) * 4];
            // Darker towards the edges, with an orange band along the bottom.
            float dx = (x - kWidth * 0.5f) / kWidth, dy = (y - kHeight * 0.5f) / kHeight;
            float shade = std::clamp(1.15f - 1.6f * (dx * dx + dy * dy), 0.35f, 1.0f);
            bool band = y > kHeight - 40;
            for (int c = 0; c < 3; ++c) {
                float v = s[c] * shade;
                if (band) v = v * 0.3f + (c == 0 ? 246 : c == 1 ? 152 : 52) * 0.7f;
                d[c] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
            }
            d[3] = 255;
        }
    return rexo::Texture::fromRgba(kWidth, kHeight, out.data());
}

}  // namespace game
