#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <string>

namespace rexo {
namespace {

// Glyphs made by the background bakers while the main thread asks for the same ones get the metrics a lone
// face gives them, and no two share atlas space.
TEST(Font, GlyphsBakedInTheBackgroundMatchThoseMadeAlone) {
    Font::bakeInBackground();
    Font& face = Font::get(FontStyle::Bold);
    if (!face.loaded()) GTEST_SKIP() << "no packaged font";
    const std::u32string text = U"Loading 0123456789% REXOPOLIS wxyz";
    std::vector<Glyph> asked;
    for (char32_t c : text) asked.push_back(face.glyph(c));
    Font::bakeInBackground();  // a second call starts nothing new
    Font alone("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& mine = alone.glyph(text[i]);
        EXPECT_EQ(asked[i].advance, mine.advance) << static_cast<char>(text[i]);
        EXPECT_EQ(asked[i].size, mine.size) << static_cast<char>(text[i]);
        EXPECT_EQ(asked[i].offset, mine.offset) << static_cast<char>(text[i]);
    }
    std::vector<const Glyph*> placed;
    for (char32_t c = U'!'; c <= U'~'; ++c)
        if (face.glyph(c).hasBitmap) placed.push_back(&face.glyph(c));
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Rect& p = placed[a]->uv;
            const Rect& q = placed[b]->uv;
            bool apart =
                p.max().x <= q.min.x || q.max().x <= p.min.x || p.max().y <= q.min.y || q.max().y <= p.min.y;
            EXPECT_TRUE(apart) << "glyphs " << a << " and " << b << " overlap in the atlas";
        }
}

}  // namespace
}  // namespace rexo
