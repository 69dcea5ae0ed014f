/*
 * Draws a text by laying it out when its inputs change and emitting the glyph quads on each
 * populate. The layout stores only span colours; the text's own colour is applied while emitting,
 * so fading a text reuses the cached layout.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace rexo {

TextLayout Text::layout(const Rect& rect) const {
    TextSettings s{fontSize, align, wrap, lineSpacing};
    return layoutText(Font::get(font), richText ? parseRichText(text) : plainText(text), s, rect);
}

const TextLayout& Text::cachedLayout(const Rect& rect) {
    LayoutInputs inputs{font, fontSize, align, wrap, richText, lineSpacing, rect};
    // The flag is needed because default inputs and an empty string could match a real first
    // request.
    if (!laidOut_ || inputs != laidOutWith_ || text != laidOutText_) {
        layout_ = layout(rect);
        laidOutWith_ = inputs;
        laidOutText_ = text;
        laidOut_ = true;
    }
    return layout_;
}

void Text::populate(UiMesh& mesh, const Rect& rect) {
    if (text.empty()) return;
    Font& face = Font::get(font);
    const TextLayout& l = cachedLayout(rect);
    mesh.setTexture(face.texture(), true);
    // Field units per canvas unit at this size; the field reaches kPadding bake pixels beyond the edge.
    float perUnit = Font::fieldPerPixel() * Font::kBakeSize / std::max(1.0f, fontSize);
    float maxWidth = Font::fieldPerPixel() * (Font::kPadding - 1);
    UiVertex style;
    Color effectColour = effectColor.withAlpha(effectColor.a * color.a);
    if (effect == TextEffect::Shadow) {
        style.color = effectColour;
        Vec2 offset{effectSize, -effectSize};
        // The shadows go in ahead of the glyph quads, so none is added on top of a neighbouring
        // letter.
        for (const GlyphQuad& q : l.quads) mesh.quad({q.position.min + offset, q.position.size}, q.uv, style);
    }
    if (effect == TextEffect::Outline) {
        style.outline = effectColour;
        style.outlineWidth = std::min(maxWidth, effectSize * perUnit);
    }
    for (const GlyphQuad& q : l.quads) {
        style.color = q.color.value_or(color);
        // A span with alpha 0.8 in a text at 0.5 ends at 0.4; the text's own colour already
        // carries its alpha.
        if (q.color) style.color.a *= color.a;  // spans fade with the text
        mesh.quad(q.position, q.uv, style);
    }
}

}  // namespace rexo
