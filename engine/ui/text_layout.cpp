/*
 * Splits styled text into lines and places a quad for each glyph that has a bitmap. LineBreaker
 * first measures the characters at the final scale and records ranges; layoutText then derives the
 * block height from the line count, finds the top baseline and walks the lines downwards with y
 * pointing up. Character indices are kept throughout, so each glyph finds its span colour.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace rexo {
namespace {

struct Line {
    size_t begin, end;  // character range, trailing spaces excluded
    float width;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Keeps references to the font and characters, which must outlive it. Meant for a single run, as
// lines_ is never cleared.
class LineBreaker {
  public:
    LineBreaker(Font& font, const std::u32string& chars, float scale, float maxWidth)
        : font_(font), chars_(chars), scale_(scale), maxWidth_(maxWidth) {}

    // Yields at least one line, even for empty text, and a final '\n' adds an empty line after it.
    // layoutText relies on this when it subtracts 1 from the unsigned line count.
    std::vector<Line> run() {
        size_t i = 0;
        while (i <= chars_.size()) i = nextLine(i);
        return lines_;
    }

  private:
    float advance(size_t i) const {
        float a = font_.glyph(chars_[i]).advance;
        if (i + 1 < chars_.size()) a += font_.kerning(chars_[i], chars_[i + 1]);
        return a * scale_;
    }
    float width(size_t begin, size_t end) const {
        while (end > begin && isSpace(chars_[end - 1])) --end;
        float w = 0;
        for (size_t k = begin; k < end; ++k) w += advance(k);
        return w;
    }
    void push(size_t begin, size_t end) {
        size_t e = end;
        while (e > begin && isSpace(chars_[e - 1])) --e;
        lines_.push_back({begin, e, width(begin, e)});
    }
    // Lays one line from `begin`; returns where the next starts (past the end when done).
    size_t nextLine(size_t begin) {
        float x = 0;
        size_t lastBreak = 0;  // index after the last space, 0 = none
        for (size_t i = begin; i < chars_.size(); ++i) {
            if (chars_[i] == U'\n') {
                push(begin, i);
                return i + 1;
            }
            float a = advance(i);
            // Spaces never cause a break; they may hang past the edge and push trims them. The
            // check on i places at least one character per line, so a very narrow box cannot stall
            // the loop.
            if (!isSpace(chars_[i]) && x + a > maxWidth_ && i > begin) {
                // Goes back to the last space, or cuts inside the word if there is none. With
                // advances of 10 and a width of 40, "ab cd" overflows at 'd' and is cut at index
                // 3, giving "ab" and "cd".
                size_t cut = lastBreak > begin ? lastBreak : i;
                push(begin, cut);
                return cut;
            }
            x += a;
            if (isSpace(chars_[i])) lastBreak = i + 1;
        }
        push(begin, chars_.size());
        return chars_.size() + 1;
    }

    Font& font_;
    const std::u32string& chars_;
    float scale_, maxWidth_;
    std::vector<Line> lines_;
};

}  // namespace

TextLayout layoutText(Font& font, const StyledText& text, const TextSettings& s, const Rect& box) {
    TextLayout out;
    if (!font.loaded()) return out;
    float scale = s.size / Font::kBakeSize;
    float maxWidth = s.wrap ? box.size.x : 1e30f;
    std::vector<Line> lines = LineBreaker(font, text.chars, scale, maxWidth).run();
    float lineHeight = font.lineHeight() * scale * s.lineSpacing;
    float ascent = font.ascent() * scale;
    // Line spacing counts only between lines: three lines with a line height of 40 and 38 from
    // ascent to descent make 2 * 40 + 38 = 118.
    float textHeight = lineHeight * (lines.size() - 1) + (font.ascent() - font.descent()) * scale;

    // Relies on TextAlign listing its values row by row, three to a row: MiddleRight is 5, so
    // column 2 and row 1.
    int col = static_cast<int>(s.align) % 3, row = static_cast<int>(s.align) / 3;
    float top = row == 0   ? box.max().y
                : row == 1 ? box.center().y + textHeight * 0.5f
                           : box.min.y + textHeight;
    out.lineCount = static_cast<int>(lines.size());
    out.extent.y = textHeight;
    float y = top - ascent;
    for (const Line& line : lines) {
        out.extent.x = std::max(out.extent.x, line.width);
        float x = col == 0   ? box.min.x
                  : col == 1 ? box.center().x - line.width * 0.5f
                             : box.max().x - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Glyphs without a bitmap get no quad but still advance x. `colors` must be as long as
            // `chars`, since both share the index.
            const Glyph& g = font.glyph(text.chars[i]);
            if (g.hasBitmap)
                out.quads.push_back({{{x + g.offset.x * scale, y + g.offset.y * scale}, g.size * scale},
                                     g.uv,
                                     text.colors[i]});
            x += g.advance * scale;
            if (i + 1 < line.end) x += font.kerning(text.chars[i], text.chars[i + 1]) * scale;
        }
        y -= lineHeight;
    }
    return out;
}

}  // namespace rexo
