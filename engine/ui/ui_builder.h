#pragma once
// Makes interface elements from small definitions with sensible defaults. Each call creates one named
// object (children for labels, icons, handles) under `parent` and returns its main component. Objects are
// made in the current world; inside a World::BuildScope their Awake waits until the scope ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control_button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/page_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"

namespace rexo::ui {

// Where an element sits: at a point of its parent (anchor and pivot 0..1) with an offset and a size, or
// stretched over the parent with insets.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{};
    Vec2 size{100, 100};
    bool stretch = false;
    Vec2 insetMin{}, insetMax{};

    static Place at(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, offset, size}; }
    static Place centre(Vec2 offset, Vec2 size) { return {{0.5f, 0.5f}, offset, size}; }
    static Place fill(Vec2 insetMin = {}, Vec2 insetMax = {}) {
        return {{}, {}, {}, true, insetMin, insetMax};
    }
};

struct ImageDef {
    std::string sprite{};  // a generated sprite name; empty for a plain rectangle
    Color color = Color::white();
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool catchesPointers = true;
};

struct TextDef {
    std::string text{};
    float size = 32;
    FontStyle font = FontStyle::Regular;
    Color color = Color::white();
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.75f};
    float effectSize = 2;
};

struct ButtonDef {
    std::string label{};  // a child "Text" when not empty
    std::string icon{};   // a child "Icon" when not empty (left of the label, or centred alone)
    Color color{0.16f, 0.56f, 0.95f, 1};
    float labelSize = 34;
    Color labelColor = Color::white();
    std::string sprite = "button";
};

struct BarDef {
    Color back{0, 0, 0, 0.45f};
    Color fill{0.3f, 0.85f, 0.3f, 1};
    float amount = 1;
    float inset = 4;
};

struct ScrollBarDef {
    ScrollBar::Direction direction = ScrollBar::Direction::LeftToRight;
    float handleSize = 0.2f;
    float value = 0;
    Color track{0, 0, 0, 0.35f};
    Color handle = Color::white();
};

struct JoystickDef {
    std::vector<std::string> xAxes{"Horizontal"}, yAxes{"Vertical"};
    bool movementStick = true;
    float knobSize = 90;
};

struct ControlButtonDef {
    std::string buttonName = "Fire";
    std::string icon;  // a sprite name; none by default
    Color color{0.95f, 0.3f, 0.2f, 0.85f};
};

GameObject& canvas(std::string name = "Canvas", int sortOrder = 0);
GameObject& element(Transform& parent, std::string name, const Place& place);
PageGroup& page(Transform& parent, std::string name, const Place& place = Place::fill());
Image& image(Transform& parent, std::string name, const Place& place, const ImageDef& def = {});
RawImage& rawImage(Transform& parent, std::string name, const Place& place, std::shared_ptr<Texture> texture);
Text& text(Transform& parent, std::string name, const Place& place, const TextDef& def);
Button& button(Transform& parent, std::string name, const Place& place, const ButtonDef& def = {});
// A rounded bar: a background with a horizontally filled image inside; returns the fill image.
Image& bar(Transform& parent, std::string name, const Place& place, const BarDef& def = {});
ScrollBar& scrollBar(Transform& parent, std::string name, const Place& place, const ScrollBarDef& def = {});
Joystick& joystick(Transform& parent, std::string name, const Place& place, const JoystickDef& def = {});
ControlButton& controlButton(Transform& parent, std::string name, const Place& place,
                             const ControlButtonDef& def = {});

}  // namespace rexo::ui
