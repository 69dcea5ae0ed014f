#pragma once
// A text in its element's rectangle: a face, a size in canvas units, alignment, wrapping, colour spans
// (`<color=#RRGGBBAA>...</color>`), and an outline or a drop shadow for legibility over the 3D view.
// Texts do not catch pointers unless raycastTarget is set.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace rexo {

enum class TextEffect { None, Outline, Shadow };

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle font = FontStyle::Regular;
    float fontSize = 32;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.75f};
    // Outline width, or shadow offset (right and down), in canvas units.
    float effectSize = 2;

    // The laid-out glyphs in the given rectangle (the element's own when drawn).
    TextLayout layout(const Rect& rect) const;
    void populate(UiMesh& mesh, const Rect& rect) override;

  private:
    // What the layout depends on besides the text; glyph metrics never change once a glyph is baked.
    struct LayoutInputs {
        FontStyle font;
        float fontSize;
        TextAlign align;
        bool wrap, richText;
        float lineSpacing;
        Rect rect;
        bool operator==(const LayoutInputs&) const = default;
    };
    // The layout drawn last, kept until one of its inputs changes.
    const TextLayout& cachedLayout(const Rect& rect);

    LayoutInputs laidOutWith_{};
    std::string laidOutText_;
    TextLayout layout_;
    bool laidOut_ = false;
};

}  // namespace rexo
