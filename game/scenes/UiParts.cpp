/*
 * Builds the game's interface pieces by filling in the options of the engine's interface builder,
 * so sprites, outlines and colours are settled here. Callers give a parent and a Place and get
 * back a reference to the new element or its object. Title goes through Label, and CoinCounter is
 * put together from Panel, Icon and Label, so a change to one of those shows there too. The
 * Buttons methods also keep a reference to what they make, in creation order.
 */
#include "game/scenes/UiParts.h"

#include "game/art/Palette.h"

namespace game::ui {

using rexo::Color;
namespace eui = rexo::ui;

// Turns a wanted centre into the pivot position that Place::at takes. With anchor x 0, centre x 29
// and width 40 the pivot lands at 29 - 20 = 9, the element's left edge; with anchor x 0.5 the
// correction is zero.
Place At(rexo::Vec2 anchor, rexo::Vec2 center, rexo::Vec2 size) {
    // The pivot sits at the anchor's fraction of the element, so the centre is that far from it.
    rexo::Vec2 pivot = center + rexo::Vec2{(anchor.x - 0.5f) * size.x, (anchor.y - 0.5f) * size.y};
    return Place::at(anchor, pivot, size);
}

rexo::GameObject& Page(rexo::Transform& parent, std::string name, bool dim, bool active) {
    rexo::GameObject& page = eui::page(parent, std::move(name)).gameObject();
    page.setActive(active);
    // Made before any content, so what callers add to the page later lies over it. As a child of
    // the page it shows and hides with it.
    if (dim) eui::image(page.transform(), "Dim", Place::fill(), {.color = {0.05f, 0.04f, 0.08f, 0.6f}});
    return page;
}

rexo::GameObject& Panel(rexo::Transform& parent, std::string name, const Place& place, Color color) {
    return eui::image(parent, std::move(name), place, {.sprite = "panel", .color = color}).gameObject();
}

TextRef Label(rexo::Transform& parent, std::string name, const Place& place, std::string text, float size,
              rexo::FontStyle font, rexo::TextAlign align, Color color) {
    return &eui::text(parent, std::move(name), place,
                      {.text = std::move(text),
                       .size = size,
                       .font = font,
                       .color = color,
                       .align = align,
                       .effect = rexo::TextEffect::Outline,
                       .effectColor = {0.1f, 0.06f, 0.1f, 0.8f}});
}

TextRef Title(rexo::Transform& parent, std::string name, const Place& place, std::string text, float size) {
    return Label(parent, std::move(name), place, std::move(text), size, rexo::FontStyle::Title,
                 rexo::TextAlign::MiddleCenter, palette::kUiText);
}

ImageRef Icon(rexo::Transform& parent, std::string name, const Place& place, std::string sprite,
              Color color) {
    // Pointers pass through an icon, so one laid over a button does not swallow its presses.
    return &eui::image(
        parent, std::move(name), place,
        {.sprite = std::move(sprite), .color = color, .preserveAspect = true, .catchesPointers = false});
}

ObjectRef Buttons::wide(rexo::Transform& parent, std::string name, const Place& place, std::string label,
                        std::string icon, Color color) {
    auto& b =
        eui::button(parent, std::move(name), place,
                    {.label = std::move(label), .icon = std::move(icon), .color = color, .labelSize = 34});
    buttons_.emplace_back(&b.gameObject());
    // Returned by value, so the caller's reference stays good when the vector grows and moves its
    // elements.
    return buttons_.back();
}

ObjectRef Buttons::round(rexo::Transform& parent, std::string name, const Place& place, std::string icon,
                         Color color) {
    auto& b = eui::button(parent, std::move(name), place,
                          {.icon = std::move(icon), .color = color, .sprite = "circle"});
    buttons_.emplace_back(&b.gameObject());
    return buttons_.back();
}

ObjectRef Buttons::clear(rexo::Transform& parent, std::string name, const Place& place) {
    auto& b = eui::button(parent, std::move(name), place, {.color = {1, 1, 1, 0.01f}, .sprite = ""});
    buttons_.emplace_back(&b.gameObject());
    return buttons_.back();
}

TextRef CoinCounter(rexo::Transform& parent, const Place& place) {
    rexo::GameObject& holder = Panel(parent, "CoinCounter", place, {0.1f, 0.08f, 0.12f, 0.7f});
    float h = place.size.y;
    // For a counter 50 high the coin is 40 wide with its centre at 29, so it spans 9 to 49; the
    // text starts at 58 with size 30 and clears it.
    Icon(holder.transform(), "Coin", At({0, 0.5f}, {h * 0.5f + 4, 0}, {h * 0.8f, h * 0.8f}), "icon_coin");
    return Label(holder.transform(), "coinns", Place::fill({h + 8, 0}, {10, 0}), "0", h * 0.6f,
                 rexo::FontStyle::Bold, rexo::TextAlign::MiddleLeft, palette::kUiCoin);
}

}  // namespace game::ui
