#include "engine/render/picture.h"

#include <climits>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace rexo {

std::optional<Picture> decodePicture(std::span<const uint8_t> bytes, std::string* error, int maxSide) {
    auto fail = [&](std::string why) -> std::optional<Picture> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no bytes");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("too many bytes");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return fail("not a PNG or JPEG picture");
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds " +
                    std::to_string(maxSide) + " pixels a side");
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) return fail(std::string("damaged picture: ") + stbi_failure_reason());
    Picture p{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return p;
}

}  // namespace rexo
