#pragma once
// Rich text: `<color=#RRGGBBAA>...</color>` (also #RRGGBB and a few colour names) spans, which may nest.
// An unclosed span colours the rest of the text; a closing tag with no open span is dropped; anything else
// that looks like a tag (a malformed colour, other tags) stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace rexo {

struct StyledText {
    std::u32string chars;
    // Per character: the colour of the innermost span, or none for the text's own colour.
    std::vector<std::optional<Color>> colors;
};

StyledText parseRichText(std::string_view utf8);
// Plain text without tag handling (rich text switched off).
StyledText plainText(std::string_view utf8);
// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace rexo
