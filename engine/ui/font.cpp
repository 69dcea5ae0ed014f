#include "engine/ui/font.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/platform/log.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace rexo {

struct FontInfo {
    stbtt_fontinfo info;
};

namespace {

constexpr size_t kKerningCacheSize = 1 << 16;
constexpr const char* kFontDir = "/usr/share/fonts/truetype/";

// Candidates per style, first found wins.
std::string findFace(FontStyle style) {
    static const std::vector<const char*> regular{"dejavu/DejaVuSans.ttf"};
    static const std::vector<const char*> bold{"dejavu/DejaVuSans-Bold.ttf"};
    static const std::vector<const char*> title{"comfortaa/Comfortaa-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"};
    const auto& list = style == FontStyle::Regular ? regular : style == FontStyle::Bold ? bold : title;
    for (const char* name : list) {
        std::string path = std::string(kFontDir) + name;
        if (std::filesystem::exists(path)) return path;
    }
    return std::string(kFontDir) + list.back();
}

}  // namespace

Font& Font::get(FontStyle style) {
    static std::unordered_map<int, std::unique_ptr<Font>> faces;
    auto& f = faces[static_cast<int>(style)];
    if (!f) f = std::make_unique<Font>(findFace(style));
    return *f;
}

Font::Font(const std::string& path) : info_(std::make_unique<FontInfo>()) {
    std::ifstream in(path, std::ios::binary);
    ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    loaded_ = !ttf_.empty() &&
              stbtt_InitFont(&info_->info, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0));
    if (!loaded_) {
        log::error("ui", "cannot load font " + path);
        return;
    }
    scale_ = stbtt_ScaleForPixelHeight(&info_->info, kBakeSize);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info_->info, &a, &d, &g);
    ascent_ = a * scale_, descent_ = d * scale_, lineGap_ = g * scale_;
    atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
}

Font::~Font() = default;

float Font::kerning(char32_t a, char32_t b) const {
    if (!loaded_) return 0;
    uint64_t pair = static_cast<uint64_t>(a) << 32 | b;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    if (kerning_.size() >= kKerningCacheSize) kerning_.clear();  // bounded whatever the texts hold
    float k = stbtt_GetCodepointKernAdvance(&info_->info, static_cast<int>(a), static_cast<int>(b)) * scale_;
    kerning_.emplace(pair, k);
    return k;
}

const Glyph& Font::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.emplace(c, bake(c)).first;
    return it->second;
}

// Shelf packing: glyphs fill rows left to right; a glyph that does not fit starts a new row.
bool Font::reserve(int w, int h, int& x, int& y) {
    if (penX_ + w + 1 > kAtlasSize) penX_ = 0, penY_ += rowHeight_ + 1, rowHeight_ = 0;
    if (penY_ + h > kAtlasSize || w > kAtlasSize) return false;
    x = penX_, y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

Glyph Font::bake(char32_t c) {
    Glyph g;
    if (!loaded_) return g;
    int index = stbtt_FindGlyphIndex(&info_->info, static_cast<int>(c));
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info_->info, index, &advance, &lsb);
    g.advance = advance * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* field = stbtt_GetGlyphSDF(&info_->info, scale_, index, kPadding, 128, 128.0f / kPadding,
                                             &w, &h, &xoff, &yoff);
    if (!field) return g;
    int x = 0, y = 0;
    if (reserve(w, h, x, y)) {
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                uint8_t* px = &atlas_[(static_cast<size_t>(y + row) * kAtlasSize + x + col) * 4];
                px[0] = px[1] = px[2] = px[3] = field[row * w + col];
            }
        g.hasBitmap = true;
        g.offset = {static_cast<float>(xoff), static_cast<float>(-(yoff + h))};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        float s = 1.0f / kAtlasSize;
        g.uv = {{x * s, y * s}, {w * s, h * s}};
        dirty_ = true;
    } else {
        log::error("ui", "font atlas is full");
    }
    stbtt_FreeSDF(field, nullptr);
    return g;
}

const Texture* Font::texture() {
    if (!Screen::hasGraphics()) return nullptr;
    if (!texture_) {
        texture_ = Texture::fromRgba(kAtlasSize, kAtlasSize, atlas_.data(), true);
        dirty_ = false;
    } else if (dirty_) {
        texture_->update(atlas_.data());
        dirty_ = false;
    }
    return texture_.get();
}

}  // namespace rexo
