/*
 * Checks the parsing of colour tags into StyledText, which holds characters and optional colours
 * in two lists with matching indices. describe() folds both lists into one bracketed string, so
 * tables of input and output can be compared as text. plainText(), which leaves tags alone, and
 * decodeUtf8() are checked beside it, and a last test bounds the time taken by a long text full of
 * broken tags.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rexo {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// Renders the parse as text with the colour of each run in brackets: "a[r:b]c".
std::string describe(const StyledText& t) {
    std::string out;
    std::optional<Color> run;
    for (size_t i = 0; i < t.chars.size(); ++i) {
        // Brackets are written only where the colour changes, so neighbouring runs of one colour
        // show as a single run.
        if (t.colors[i] != run) {
            if (run) out += "]";
            run = t.colors[i];
            if (run) out += *run == kRed ? "[r:" : *run == kGreen ? "[g:" : "[?:";
        }
        out += static_cast<char>(t.chars[i]);
    }
    if (run) out += "]";
    return out;
}

TEST(RichText, ColourTags) {
    // A closing tag returns to the colour around it, and a stray one is dropped. A malformed
    // opening tag stays as text, yet its closing tag still disappears.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a<color=#FF0000FF>b</color>c", "a[r:b]c"},
        {"a<color=#FF0000>b</color>c", "a[r:b]c"},
        {"<color=#FF0000FF>a<color=#00FF00FF>b</color>c</color>d", "[r:a][g:b][r:c]d"},
        {"x<color=#FF0000FF>unclosed", "x[r:unclosed]"},
        {"<color=#FF0000FF>a<color=#00FF00FF>b", "[r:a][g:b]"},
        {"stray</color> close", "stray close"},
        {"<color=#ZZ0000FF>x</color>", "<color=#ZZ0000FF>x"},
        {"<color=#FF00>short</color>", "<color=#FF00>short"},
        {"<b>bold</b> stays", "<b>bold</b> stays"},
        {"a < b > c", "a < b > c"},
        {"<color=lime>n</color>", "[g:n]"},
        {"<color=\"#FF0000FF\">q</color>", "[r:q]"},
        {"<color=#FF0000FF", "<color=#FF0000FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(parseRichText(c.in)), c.out) << c.in;
}

TEST(RichText, GameTextsKeepTheirCharacters) {
    StyledText t = parseRichText("Level Reward <color=#FF0000FF> 1200</color> coins");
    EXPECT_EQ(describe(t), "Level Reward [r: 1200] coins");
    StyledText off = plainText("<color=#FF0000FF>x</color>");
    // All characters are kept: 17 for the opening tag, 1 for x and 8 for the closing tag.
    EXPECT_EQ(off.chars.size(), 26u);
    EXPECT_FALSE(off.colors[0]);
}

TEST(RichText, Utf8DecodesAndSurvivesBadBytes) {
    EXPECT_EQ(decodeUtf8("\xC3\xA9t\xC3\xA9"), U"\u00E9t\u00E9");
    EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), U"\u20AC");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    // A sequence cut short gives one replacement character per byte, not one for the whole.
    EXPECT_EQ(decodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

// Each unclosed tag once searched the rest of the text for its '>': 100,000 of them took minutes.
TEST(RichText, TextFullOfUnclosedTagsIsReadInOnePass) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<color=#FF0000FF x";
    auto start = std::chrono::steady_clock::now();
    StyledText t = parseRichText(text + "<color=red>y");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The broken tags stay as 1,800,000 characters; the closed one vanishes and leaves its y.
    EXPECT_EQ(t.chars.size(), text.size() + 1) << "only the last tag is a tag";
    EXPECT_EQ(t.colors.back(), kRed);
    EXPECT_LT(seconds, 30.0) << "quadratic reading takes minutes; one pass well under a second";
}

}  // namespace
}  // namespace rexo
