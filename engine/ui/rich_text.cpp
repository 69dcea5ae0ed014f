/*
 * Decodes UTF-8 and reads colour tags into a StyledText, whose chars and colors run in parallel,
 * one entry per code point. parseRichText keeps a stack of open colours, so tags nest, and
 * characters outside them carry no colour of their own. A tag that cannot be read stays in the
 * text as written.
 */
#include "engine/ui/rich_text.h"

#include <array>

namespace rexo {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

struct NamedColor {
    std::u32string_view name;
    Color color;
};
constexpr std::array<NamedColor, 9> kNames{{
    {U"red", Color::rgb8(255, 0, 0)},
    {U"green", Color::rgb8(0, 128, 0)},
    {U"lime", Color::rgb8(0, 255, 0)},
    {U"blue", Color::rgb8(0, 0, 255)},
    {U"yellow", Color::rgb8(255, 255, 0)},
    {U"orange", Color::rgb8(255, 165, 0)},
    {U"white", Color::rgb8(255, 255, 255)},
    {U"black", Color::rgb8(0, 0, 0)},
    {U"grey", Color::rgb8(128, 128, 128)},
}};

std::optional<Color> parseColor(std::u32string_view v) {
    if (!v.empty() && v.front() == U'#') {
        // The length counts the '#', so 6 or 8 digits must follow it.
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        std::string ascii;
        for (char32_t c : v) {
            if (c > 127) return std::nullopt;
            ascii += static_cast<char>(c);
        }
        return Color::fromHex(ascii);
    }
    for (const NamedColor& n : kNames)
        if (n.name == v) return n.color;
    return std::nullopt;
}

bool startsWith(std::u32string_view s, size_t at, std::u32string_view prefix) {
    return s.substr(at, prefix.size()) == prefix;
}

// Tries to read an opening colour tag at `at`; on success returns the colour and moves `at` past the tag.
// `close` caches the next '>' at or after the tag's name, so text full of unclosed tags is still read in one
// pass.
std::optional<Color> openingTag(std::u32string_view s, size_t& at, size_t& close) {
    if (!startsWith(s, at, kOpen)) return std::nullopt;
    size_t from = at + kOpen.size();
    // Searches again only when the cached '>' lies before the value. After a failed search npos
    // stays, since later tags start further on and cannot find one either.
    if (close != std::u32string_view::npos && close < from) close = s.find(U'>', from);
    if (close == std::u32string_view::npos) return std::nullopt;
    std::u32string_view value = s.substr(from, close - from);
    // Strips matching quotes around the value; the size check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    auto c = parseColor(value);
    if (c) at = close + 1;
    return c;
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character. For 0xC3 0xA9 one follows: 0x03 shifted left by 6, joined with 0x29, gives
        // 0xE9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A bad or cut-off sequence gives one replacement character and moves on by a single byte,
        // so a valid character right after it is still read.
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += extra + 1;
    }
    return out;
}

StyledText plainText(std::string_view utf8) {
    StyledText t;
    t.chars = decodeUtf8(utf8);
    t.colors.assign(t.chars.size(), std::nullopt);
    return t;
}

StyledText parseRichText(std::string_view utf8) {
    std::u32string s = decodeUtf8(utf8);
    StyledText out;
    std::vector<Color> open;
    size_t close = 0;  // the last '>' found; npos once there is none left
    for (size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            // On success i is already past the tag; with an unknown colour it has not moved, and
            // the '<' is copied as text below.
            if (auto c = openingTag(s, i, close)) {
                open.push_back(*c);
                continue;
            }
            if (startsWith(s, i, kClose)) {
                // A closing tag with nothing open is still left out of the text.
                if (!open.empty()) open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        out.chars += s[i++];
        out.colors.push_back(open.empty() ? std::nullopt : std::optional<Color>(open.back()));
    }
    return out;
}

}  // namespace rexo
