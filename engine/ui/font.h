#pragma once
// Packaged TrueType faces rendered as signed distance fields, so one atlas per face serves every size, and
// outlines and shadows come from the same glyphs. Glyphs are made on first use and packed into the atlas;
// bakeInBackground() makes the printable ASCII ones of every face on worker threads ahead of that. A glyph
// asked for meanwhile is made by the asking thread; faces are safe to use from several threads.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace rexo {

class Texture;

enum class FontStyle { Regular, Bold, Title };

// Metrics are in bake pixels (kBakeSize pixels per em height); y is up from the baseline.
struct Glyph {
    Vec2 offset, size;  // quad corner (bottom-left) relative to the pen, and its size
    Rect uv;            // in the atlas, v = 0 at the top row
    float advance = 0;
    bool hasBitmap = false;
};

class Font {
  public:
    static constexpr float kBakeSize = 48;
    static constexpr int kPadding = 6;         // bake pixels of distance field around each glyph
    static constexpr float kEdgeValue = 0.5f;  // field value at the outline of a glyph
    static constexpr int kAtlasSize = 1024;

    // The shared face of a style; a face that cannot be loaded measures and draws nothing.
    static Font& get(FontStyle style);
    // Starts making the printable ASCII glyphs of every face, one worker thread per face.
    static void bakeInBackground();
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return loaded_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    float kerning(char32_t a, char32_t b) const;
    const Glyph& glyph(char32_t c);
    // Field units (0..1) per bake pixel of distance.
    static float fieldPerPixel() { return 0.5f / kPadding; }
    // The atlas as a texture (made or refreshed here; null without graphics).
    const Texture* texture();

  private:
    struct Field;   // a glyph's distance field, made outside the lock
    struct Upload;  // a placed glyph's field, not yet sent to the texture
    Field makeField(char32_t c) const;
    Glyph place(Field&& f);
    bool reserve(int w, int h, int& x, int& y);

    std::vector<unsigned char> ttf_;
    std::unique_ptr<struct FontInfo> info_;
    bool loaded_ = false;
    float scale_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<uint64_t, float> kerning_;  // by pair; the font's own lookup is slow
    std::vector<Upload> uploads_;                          // in placing order
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::shared_ptr<Texture> texture_;
    std::mutex lock_;     // glyphs_, uploads_ and the pen
    std::jthread baker_;  // last: stopped and joined before the rest goes
};

}  // namespace rexo
