/*
 * Builds interface objects from a place and a small definition. The element builders go through
 * element, which creates the child object and its UiRect before a graphic or control is added.
 * Composite controls make an outer image, hang child images or texts under it and put the
 * behaviour on the outer object. References to components are returned so that callers can adjust
 * them afterwards.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/world.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_system.h"

namespace rexo::ui {
namespace {

void apply(UiRect& r, const Place& p) {
    if (p.stretch)
        r.stretch(p.insetMin, p.insetMax);
    else
        r.place(p.anchor, p.offset, p.size);
}

Image& addImage(GameObject& go, const ImageDef& def) {
    Image& img = go.addComponent<Image>();
    // An empty name skips the lookup and its warning. An unknown name also leaves a null sprite,
    // which is why the next line tests the pointer before reading the border.
    img.sprite = def.sprite.empty() ? nullptr : Sprites::get(def.sprite);
    img.type = img.sprite && img.sprite->border().any() ? ImageType::Sliced : ImageType::Simple;
    img.color = def.color;
    img.fillMethod = def.fill;
    img.setFillAmount(def.fillAmount);
    img.preserveAspect = def.preserveAspect;
    img.raycastTarget = def.catchesPointers;
    return img;
}

}  // namespace

GameObject& canvas(std::string name, int sortOrder) {
    // The result is dropped, so the call matters only for its effect on the current world.
    World::current().subsystem<UiSystem>();
    GameObject& go = GameObject::create(std::move(name));
    go.addComponent<UiRect>();
    Canvas& c = go.addComponent<Canvas>();
    c.sortOrder = sortOrder;
    c.fitToScreen();
    return go;
}

GameObject& element(Transform& parent, std::string name, const Place& place) {
    GameObject& go = GameObject::create(std::move(name), &parent);
    apply(go.addComponent<UiRect>(), place);
    return go;
}

PageGroup& page(Transform& parent, std::string name, const Place& place) {
    return element(parent, std::move(name), place).addComponent<PageGroup>();
}

Image& image(Transform& parent, std::string name, const Place& place, const ImageDef& def) {
    return addImage(element(parent, std::move(name), place), def);
}

RawImage& rawImage(Transform& parent, std::string name, const Place& place,
                   std::shared_ptr<Texture> texture) {
    RawImage& r = element(parent, std::move(name), place).addComponent<RawImage>();
    r.texture = std::move(texture);
    return r;
}

// Rich text and line spacing are not taken from the definition, so they keep the defaults of Text:
// on, and 1.
Text& text(Transform& parent, std::string name, const Place& place, const TextDef& def) {
    Text& t = element(parent, std::move(name), place).addComponent<Text>();
    t.text = def.text;
    t.fontSize = def.size;
    t.font = def.font;
    t.color = def.color;
    t.align = def.align;
    t.wrap = def.wrap;
    t.effect = def.effect;
    t.effectColor = def.effectColor;
    t.effectSize = def.effectSize;
    return t;
}

Button& button(Transform& parent, std::string name, const Place& place, const ButtonDef& def) {
    GameObject& go = element(parent, std::move(name), place);
    addImage(go, {def.sprite, def.color});
    Button& b = go.addComponent<Button>();
    // Only the "button" sprite has a matching pressed picture; with other sprites the look keeps
    // its defaults.
    if (def.sprite == "button") b.look.pressedSprite = Sprites::get("button_pressed");
    // A stretched place has no fixed height to read here, so 80 stands in for it when sizing the
    // icon and insets. With a height of 100 the icon is 55 wide, its offset is (45, 4) beside a
    // label, and the label's first inset is (80, 12).
    float h = place.stretch ? 80 : place.size.y;
    float iconSize = h * 0.55f;
    bool both = !def.icon.empty() && !def.label.empty();
    if (!def.icon.empty()) {
        Vec2 anchor = both ? Vec2{0, 0.5f} : Vec2{0.5f, 0.5f};
        // The small upward shift follows the face of the button sprite, which sits above its lip.
        Vec2 offset = both ? Vec2{h * 0.45f, h * 0.04f} : Vec2{0, h * 0.04f};
        Place p{anchor, offset, {iconSize, iconSize}};
        image(go.transform(), "Icon", p, {def.icon, def.labelColor, FillMethod::None, 1, true, false});
    }
    if (!def.label.empty()) {
        Vec2 inset{both ? h * 0.8f : 12.0f, h * 0.12f};
        text(go.transform(), "Text", Place::fill(inset, {12, 4}),
             {def.label,
              def.labelSize,
              FontStyle::Title,
              def.labelColor,
              TextAlign::MiddleCenter,
              false,
              TextEffect::Shadow,
              {0, 0, 0, 0.35f},
              2});
    }
    return b;
}

// Returns the inner fill, not the background, so the caller can change the amount directly. Moving
// or hiding the whole bar has to go through the fill's parent.
Image& bar(Transform& parent, std::string name, const Place& place, const BarDef& def) {
    Image& back = image(parent, std::move(name), place, {"pill", def.back});
    Image& fill = image(back.transform(), "Fill", Place::fill({def.inset, def.inset}, {def.inset, def.inset}),
                        {"pill", def.fill, FillMethod::Horizontal, def.amount, false, false});
    return fill;
}

ScrollBar& scrollBar(Transform& parent, std::string name, const Place& place, const ScrollBarDef& def) {
    Image& track = image(parent, std::move(name), place, {"pill", def.track});
    Image& handle = image(track.transform(), "Handle", Place::fill(), {"pill", def.handle});
    ScrollBar& s = track.gameObject().addComponent<ScrollBar>();
    // Direction and handle are plain fields that move nothing by themselves, so they are set
    // before the two setters, which place the handle and override its initial fill. No callback is
    // attached yet, so the starting value is not reported.
    s.direction = def.direction;
    s.handle = handle.gameObject().getComponent<UiRect>();
    s.setHandleSize(def.handleSize);
    s.setValue(def.value);
    return s;
}

Joystick& joystick(Transform& parent, std::string name, const Place& place, const JoystickDef& def) {
    Image& base = image(parent, std::move(name), place, {"ring", Color{1, 1, 1, 0.8f}});
    Image& knob = image(base.transform(), "Knob", Place::centre({}, {def.knobSize, def.knobSize}),
                        {"circle", Color{1, 1, 1, 0.75f}, FillMethod::None, 1, false, false});
    // The behaviour sits on the base, and the knob is made not to catch pointers, so it does not
    // take presses meant for the base.
    Joystick& j = base.gameObject().addComponent<Joystick>();
    j.xAxes = def.xAxes;
    j.yAxes = def.yAxes;
    j.movementStick = def.movementStick;
    // Keeps the knob within the base at full travel: a width of 200 and a knob of 80 give a radius
    // of 60, and 60 + 40 reaches the edge at 100. The width is read from the place, so it needs a
    // real size.
    j.radius = (place.size.x - def.knobSize) * 0.5f;
    j.knob = knob.gameObject().getComponent<UiRect>();
    return j;
}

ControlButton& controlButton(Transform& parent, std::string name, const Place& place,
                             const ControlButtonDef& def) {
    Image& base = image(parent, std::move(name), place, {"circle", def.color});
    // Without an icon name no child is made. The icon takes 60% of the place's size, 90 for a
    // button of 150, so this too needs a sized place.
    if (!def.icon.empty())
        image(base.transform(), "Icon", Place::centre({}, place.size * 0.6f),
              {def.icon, Color::white(), FillMethod::None, 1, false, false});
    ControlButton& c = base.gameObject().addComponent<ControlButton>();
    c.buttonName = def.buttonName;
    return c;
}

}  // namespace rexo::ui
