#pragma once
// Decoding downloaded pictures into RGBA pixels, top row first, with libpng and libjpeg-turbo: libraries made
// for files from anywhere (the packaged stb_image writes past its Huffman tables on a damaged JPEG and passes
// null to memcpy on an empty PNG chunk). The kind is told by the file's signature, and the size is read from
// the header before anything is decoded, so a small file that claims a huge picture costs nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rexo {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

inline constexpr int kMaxPictureSide = 4096;

// nullopt, with the reason in *error, when the bytes are no PNG or JPEG, are damaged, or either side is
// larger than maxSide.
std::optional<Picture> decodePicture(std::span<const uint8_t> bytes, std::string* error,
                                     int maxSide = kMaxPictureSide);

}  // namespace rexo
