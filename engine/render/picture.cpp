/*
 * Turns PNG or JPEG bytes into RGBA pixels. decodePicture() picks the decoder by the leading
 * bytes; each decoder reads the header, checks both sides against maxSide and only then allocates
 * the pixels. Failures travel as an empty optional plus a reason: `return why = ..., std::nullopt`
 * sets the text through the reference and returns the part after the comma.
 */
#include "engine/render/picture.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace rexo {
namespace {

using Failure = std::string;

// The length is compared first, so std::equal never reads past the end of a short input.
bool startsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> head) {
    return bytes.size() >= head.size() && std::equal(head.begin(), head.end(), bytes.begin());
}

std::string tooLarge(int w, int h, int maxSide) {
    return "picture of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds " +
           std::to_string(maxSide) + " pixels a side";
}

// JPEG through libjpeg-turbo, which copes with damaged tables and streams; warnings (a truncated stream,
// stray bytes) still give the picture, as browsers show it.
std::optional<Picture> decodeJpeg(std::span<const uint8_t> bytes, int maxSide, Failure& why) {
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    if (!tj) return why = "no JPEG decoder", std::nullopt;
    const auto* data = bytes.data();
    auto size = static_cast<unsigned long>(bytes.size());
    int w = 0, h = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &w, &h, &subsampling, &colourSpace) != 0)
        return why = std::string("damaged picture: ") + tjGetErrorStr2(tj.get()), std::nullopt;
    // Has to stay ahead of the allocation: at the default limit the buffer is at most 4096 * 4096
    // * 4 bytes, 64 MiB.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return why = tooLarge(w, h, maxSide), std::nullopt;
    Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    // At most 500 progressive scans: a small file of endless scans would otherwise decode for minutes.
    if (tjDecompress2(tj.get(), data, size, p.rgba.data(), w, 0, h, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL)
        return why = std::string("damaged picture: ") + tjGetErrorStr2(tj.get()), std::nullopt;
    return p;
}

std::optional<Picture> decodePng(std::span<const uint8_t> bytes, int maxSide, Failure& why) {
    png_image image{};
    // libpng's simplified API wants the struct zeroed and its version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return why = std::string("damaged picture: ") + image.message, std::nullopt;
    // From here on every return frees the reader's state, including the one that refuses the size.
    std::unique_ptr<png_image, void (*)(png_image*)> reading(&image, png_image_free);
    // PNG sizes are unsigned 32-bit; clamping keeps a width of 3,000,000,000 from turning
    // negative, so it is reported as too large.
    int w = static_cast<int>(std::min<png_uint_32>(image.width, INT_MAX));
    int h = static_cast<int>(std::min<png_uint_32>(image.height, INT_MAX));
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return why = tooLarge(w, h, maxSide), std::nullopt;
    // Set between the header and the pixels, this makes libpng convert palette, grey and 16-bit
    // pictures to 8-bit RGBA, which the buffer's four bytes a pixel rely on.
    image.format = PNG_FORMAT_RGBA;
    Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr))
        return why = std::string("damaged picture: ") + image.message, std::nullopt;
    return p;
}

}  // namespace

std::optional<Picture> decodePicture(std::span<const uint8_t> bytes, std::string* error, int maxSide) {
    Failure why;
    std::optional<Picture> p;
    if (bytes.empty())
        why = "no bytes";
    else if (bytes.size() > static_cast<size_t>(INT_MAX))
        why = "too many bytes";
    else if (startsWith(bytes, {0xFF, 0xD8, 0xFF}))
        p = decodeJpeg(bytes, maxSide, why);
    else if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}))
        p = decodePng(bytes, maxSide, why);
    else
        why = "not a PNG or JPEG picture";
    // `*error` is written on failure only; after a success it keeps its earlier content.
    if (!p && error) *error = std::move(why);
    return p;
}

}  // namespace rexo
