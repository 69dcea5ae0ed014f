#pragma once
// Lays styled text out in a box: line breaks at '\n', word wrap at spaces (a word longer than the box is
// broken), nine alignments. Units are canvas units; quads are in the box's space.
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace rexo {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float size = 32;  // em height in canvas units
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
};

struct GlyphQuad {
    Rect position, uv;
    std::optional<Color> color;  // the span colour, or none for the text's own colour
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    int lineCount = 0;
    Vec2 extent;  // widest line, height of all lines
};

TextLayout layoutText(Font& font, const StyledText& text, const TextSettings& settings, const Rect& box);

}  // namespace rexo
