/*
 * Loads a TrueType face with stb_truetype and turns characters into distance-field glyphs on
 * demand. glyph() looks in the cache, makes a missing field without the lock, then has place()
 * reserve atlas room and queue the pixels. texture() later sends that queue to the atlas texture,
 * so a thread that makes glyphs needs no graphics calls. lock_ guards the glyph map, the queue,
 * the pen and the texture.
 */
#include "engine/ui/font.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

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
    // Nothing was found: the last candidate is still returned, so the Font constructor fails to
    // read it and logs that path.
    return std::string(kFontDir) + list.back();
}

}  // namespace

Font& Font::get(FontStyle style) {
    static std::mutex lock;
    static std::unordered_map<int, std::unique_ptr<Font>> faces;
    // Held while a face loads too, so two threads asking for one style get the same Font.
    std::lock_guard<std::mutex> guard(lock);
    auto& f = faces[static_cast<int>(style)];
    if (!f) f = std::make_unique<Font>(findFace(style));
    return *f;
}

void Font::bakeInBackground() {
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Title}) {
        Font& face = get(style);
        std::lock_guard<std::mutex> guard(face.lock_);
        if (face.baker_.joinable() || !face.loaded_) continue;
        // The captured reference holds because get() keeps faces behind pointers in a static map
        // and does not drop them.
        face.baker_ = std::jthread([&face](std::stop_token stop) {
            for (char32_t c = U' '; c <= U'~' && !stop.stop_requested(); ++c) face.glyph(c);
        });
    }
}

Font::Font(const std::string& path) : info_(std::make_unique<FontInfo>()) {
    std::ifstream in(path, std::ios::binary);
    // stb_truetype keeps a pointer into these bytes, so ttf_ must stay in place and unchanged as
    // long as info_ is used.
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
}

Font::~Font() = default;

float Font::kerning(char32_t a, char32_t b) const {
    if (!loaded_) return 0;
    // Both code points go into one key, the first in the high 32 bits, so the pairs AV and VA stay
    // apart.
    uint64_t pair = static_cast<uint64_t>(a) << 32 | b;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    if (kerning_.size() >= kKerningCacheSize) kerning_.clear();  // bounded whatever the texts hold
    float k = stbtt_GetCodepointKernAdvance(&info_->info, static_cast<int>(a), static_cast<int>(b)) * scale_;
    kerning_.emplace(pair, k);
    return k;
}

struct Font::Field {
    Glyph metrics;
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> pixels{
        nullptr, [](unsigned char* p) { stbtt_FreeSDF(p, nullptr); }};
    int w = 0, h = 0, xoff = 0, yoff = 0;
};

struct Font::Upload {
    int x = 0, y = 0;
    Field field;
};

// References stay valid: the map is node-based and glyphs are never removed.
const Glyph& Font::glyph(char32_t c) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    }
    // Making the field is the slow part, so it runs unlocked. Two threads may make the same glyph
    // at once; the second lookup below then discards the later one.
    Field field = makeField(c);
    std::lock_guard<std::mutex> guard(lock_);
    if (auto it = glyphs_.find(c); it != glyphs_.end())
        return it->second;  // made meanwhile by another thread
    return glyphs_.emplace(c, place(std::move(field))).first->second;
}

// Shelf packing: glyphs fill rows left to right; a glyph that does not fit starts a new row.
bool Font::reserve(int w, int h, int& x, int& y) {
    // With the pen at x 1000, a glyph 30 wide needs 1031 > 1024, so it opens a new row below the
    // tallest glyph of the current one. The extra 1 leaves a pixel of space between neighbours.
    if (penX_ + w + 1 > kAtlasSize) penX_ = 0, penY_ += rowHeight_ + 1, rowHeight_ = 0;
    if (penY_ + h > kAtlasSize || w > kAtlasSize) return false;
    x = penX_, y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

Font::Field Font::makeField(char32_t c) const {
    Field f;
    if (!loaded_) return f;
    int index = stbtt_FindGlyphIndex(&info_->info, static_cast<int>(c));
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info_->info, index, &advance, &lsb);
    f.metrics.advance = advance * scale_;
    // The outline lies at 128 and the value changes by 128 / 6, about 21.3, per bake pixel, so it
    // reaches 0 at 6 pixels outside.
    f.pixels.reset(stbtt_GetGlyphSDF(&info_->info, scale_, index, kPadding, 128, 128.0f / kPadding, &f.w,
                                     &f.h, &f.xoff, &f.yoff));
    return f;
}

Glyph Font::place(Field&& f) {
    Glyph g = f.metrics;
    if (!f.pixels) return g;
    int x = 0, y = 0;
    // When the atlas is full the glyph keeps its advance but has no bitmap, and glyph() caches it
    // that way, so it is not tried again.
    if (!reserve(f.w, f.h, x, y)) {
        log::error("ui", "font atlas is full");
        return g;
    }
    g.hasBitmap = true;
    // stb_truetype measures yoff downwards from the baseline to the top row: yoff -30 with height
    // 40 puts the bottom edge at y = -10.
    g.offset = {static_cast<float>(f.xoff), static_cast<float>(-(f.yoff + f.h))};
    g.size = {static_cast<float>(f.w), static_cast<float>(f.h)};
    float s = 1.0f / kAtlasSize;
    g.uv = {{x * s, y * s}, {f.w * s, f.h * s}};
    uploads_.push_back({x, y, std::move(f)});
    return g;
}

const Texture* Font::texture() {
    if (!Screen::hasGraphics()) return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    if (!texture_) {
        const std::vector<uint8_t> empty(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
        texture_ = Texture::fromGrey(kAtlasSize, kAtlasSize, empty.data(), true);
    }
    for (const Upload& u : uploads_)
        texture_->updateRegion(u.x, u.y, u.field.w, u.field.h, u.field.pixels.get());
    uploads_.clear();
    return texture_.get();
}

}  // namespace rexo
