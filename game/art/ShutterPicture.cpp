/*
 * Paints the shutter's picture in memory, row by row, on the first call and hands the same shared
 * sprite to later callers.
 */
#include "game/art/ShutterPicture.h"

#include <cstdint>
#include <vector>

namespace game::art {

std::shared_ptr<rexo::Sprite> ShutterPicture() {
    static const std::shared_ptr<rexo::Sprite> picture = [] {
        constexpr int kWidth = 4, kSlat = 16, kSlats = 9, kHeight = kSlat * kSlats;
        std::vector<uint8_t> rgba;
        rgba.reserve(kWidth * kHeight * 4);
        for (int y = 0; y < kHeight; ++y) {
            // Row 0 of a slat gets 1.45, rows 1 to 13 fade from 1.13 to 0.89, and rows 14 and 15
            // drop to 0.55.
            const int inSlat = y % kSlat;
            // Lit along its upper edge, shaded into the groove below.
            float shade = inSlat == 0 ? 1.45f : inSlat >= kSlat - 2 ? 0.55f : 1.15f - 0.02f * inSlat;
            // The largest product, 58 * 1.45 = 84.1, is cut to 84, so the channels fit a byte.
            const uint8_t r = static_cast<uint8_t>(48 * shade), g = static_cast<uint8_t>(40 * shade),
                          b = static_cast<uint8_t>(58 * shade);
            for (int x = 0; x < kWidth; ++x) rgba.insert(rgba.end(), {r, g, b, 255});
        }
        return std::make_shared<rexo::Sprite>(kWidth, kHeight, std::move(rgba));
    }();
    return picture;
}

}  // namespace game::art
