// Decoding downloaded pictures: real PNG and JPEG files decode to their size and colour; damaged ones are
// refused (or decoded as far as they go) without reading or writing outside their buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/render/picture.h"

using namespace rexo;

namespace {

using Bytes = std::vector<uint8_t>;

void append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// A w x h picture of one colour, as the given kind of file.
Bytes encoded(bool jpeg, int w, int h, uint8_t r = 200, uint8_t g = 40, uint8_t b = 40) {
    Bytes rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    Bytes out;
    if (jpeg)
        stbi_write_jpg_to_func(append, &out, w, h, 4, rgba.data(), 90);
    else
        stbi_write_png_to_func(append, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

size_t find(const Bytes& b, std::initializer_list<uint8_t> marker) {
    auto it = std::search(b.begin(), b.end(), marker.begin(), marker.end());
    return static_cast<size_t>(it - b.begin());
}

// The first Huffman table segment replaced by one whose code counts add up to 4080 symbols (a table holds
// at most 256): the fuzzer's input that made the old decoder write past its tables.
Bytes withOversizedHuffmanTable(Bytes jpeg) {
    size_t at = find(jpeg, {0xFF, 0xC4});
    size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
    Bytes table{0xFF, 0xC4, 0, 0, 0x13};  // AC table 3
    for (int i = 0; i < 16; ++i) table.push_back(255);
    table.resize(table.size() + 16 * 255, 0);
    table[2] = static_cast<uint8_t>((table.size() - 2) >> 8),
    table[3] = static_cast<uint8_t>(table.size() - 2);
    jpeg.erase(jpeg.begin() + at, jpeg.begin() + at + 2 + length);
    jpeg.insert(jpeg.begin() + at, table.begin(), table.end());
    return jpeg;
}

// A header that claims width w (the first frame header's width field).
Bytes claimingWidth(Bytes jpeg, int w) {
    size_t at = find(jpeg, {0xFF, 0xC0});
    jpeg[at + 7] = static_cast<uint8_t>(w >> 8), jpeg[at + 8] = static_cast<uint8_t>(w);
    return jpeg;
}

}  // namespace

TEST(Picture, PngAndJpegDecodeToTheirSizeAndColour) {
    for (bool jpeg : {false, true}) {
        std::string why;
        std::optional<Picture> p = decodePicture(encoded(jpeg, 37, 21), &why);
        ASSERT_TRUE(p) << (jpeg ? "jpeg: " : "png: ") << why;
        EXPECT_EQ(p->width, 37);
        EXPECT_EQ(p->height, 21);
        ASSERT_EQ(p->rgba.size(), 37u * 21 * 4);
        const uint8_t* mid = &p->rgba[(10 * 37 + 18) * 4];
        EXPECT_NEAR(mid[0], 200, 6);
        EXPECT_NEAR(mid[1], 40, 6);
        EXPECT_EQ(mid[3], 255);
    }
}

TEST(Picture, DamagedOrOversizedFilesAreRefusedWithTheirReason) {
    Bytes jpeg = encoded(true, 64, 64), png = encoded(false, 8, 8);
    Bytes truncatedHeader(jpeg.begin(), jpeg.begin() + 40);
    Bytes headerOnlyPng(png.begin(), png.begin() + 33);  // signature and header chunk
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"no bytes", {}, "no bytes"},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG picture"},
        {"oversized Huffman table", withOversizedHuffmanTable(jpeg), "damaged picture"},
        {"header cut short", truncatedHeader, "damaged picture"},
        {"too wide a JPEG", claimingWidth(jpeg, 5000), "exceeds 4096 pixels a side"},
        {"PNG without its image data", headerOnlyPng, "damaged picture"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(decodePicture(c.bytes, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(Picture, ACutOffJpegShowsWhatArrived) {
    Bytes jpeg = encoded(true, 64, 64);
    size_t scan = find(jpeg, {0xFF, 0xDA});
    jpeg.resize(scan + (jpeg.size() - scan) / 2);
    std::optional<Picture> p = decodePicture(jpeg, nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rgba.size(), 64u * 64 * 4);
    EXPECT_NEAR(p->rgba[0], 200, 6) << "the top rows arrived";
}
