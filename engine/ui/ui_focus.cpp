// Keyboard and gamepad focus across the buttons of the topmost page.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace rexo {
namespace {

// Measured from the rectangle's middle rather than the transform's origin, because the origin is
// the pivot and may sit on an edge. A button with no UiRect falls back to its origin.
Vec2 centreOf(Button& b) {
    auto* r = b.gameObject().getComponent<UiRect>();
    Vec3 c = b.transform().transformPoint(r ? Vec3{r->rect().center().x, r->rect().center().y, 0} : Vec3{});
    return {c.x, c.y};
}

// The candidate nearest along a direction, preferring ones in line with the current button.
Button* inDirection(Button& from, const std::vector<Button*>& candidates, Vec2 dir) {
    Vec2 start = centreOf(from);
    Button* best = nullptr;
    float bestScore = 1e30f;
    for (Button* b : candidates) {
        if (b == &from) continue;
        Vec2 d = centreOf(*b) - start;
        float along = Vec2::dot(d, dir);
        // Buttons behind the current one or level with it are no candidates, so pressing Right
        // can't move focus left or straight up.
        if (along <= 1e-3f) continue;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance counts double. A button 100 ahead and in line scores 100; one only 60
        // ahead but 30 to the side scores 60 + 2 * 30 = 120 and loses.
        float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = b;
    }
    return best;
}

// Y grows upward here, as in the interface's coordinates. When several are pressed in one frame
// the first match wins, and a zero vector means none was.
Vec2 direction(const Input& in) {
    if (in.keyDown(Key::Up) || in.gamepadButtonDown(GamepadButton::DpadUp)) return {0, 1};
    if (in.keyDown(Key::Down) || in.gamepadButtonDown(GamepadButton::DpadDown)) return {0, -1};
    if (in.keyDown(Key::Left) || in.gamepadButtonDown(GamepadButton::DpadLeft)) return {-1, 0};
    if (in.keyDown(Key::Right) || in.gamepadButtonDown(GamepadButton::DpadRight)) return {1, 0};
    return {};
}

bool dpadDown(const Input& in) {
    return in.gamepadButtonDown(GamepadButton::DpadUp) || in.gamepadButtonDown(GamepadButton::DpadDown) ||
           in.gamepadButtonDown(GamepadButton::DpadLeft) || in.gamepadButtonDown(GamepadButton::DpadRight);
}

}  // namespace

// Reads the nodes that collect() gathered earlier in beginFrame(), after touches have had their
// chance to clear the focus.
void UiSystem::navigate(Input& in) {
    // The interactable buttons in drawing order with their pages; the topmost page is the last one's.
    std::vector<std::pair<Button*, Transform*>> interactable;
    for (const Node& n : nodes_)
        if (auto* b = n.object->getComponent<Button>(); b && b->isInteractable())
            interactable.emplace_back(b, n.page);
    std::vector<Button*> page;
    // With no interactable button this loop has no turns, so back() is not reached on an empty
    // list.
    for (auto [b, onPage] : interactable)
        if (onPage == interactable.back().second) page.push_back(b);
    Button* current = focus_.get();
    // Focus is lost when its button stops being interactable, is hidden, or has another page's
    // button drawn last.
    if (current && std::find(page.begin(), page.end(), current) == page.end())
        focus_.reset(), current = nullptr;
    if (page.empty()) return;

    bool tab = in.keyDown(Key::Tab);
    bool back = in.key(Key::LeftShift) || in.key(Key::RightShift);
    if (!current) {
        // The first press only shows where the focus is; it neither moves it nor clicks. Shift+Tab
        // starts from the last button, the rest from the first.
        if (tab || in.keyDown(Key::Return) || in.keyDown(Key::KeypadEnter) || dpadDown(in))
            focus_ = back && tab ? page.back() : page.front();
        return;
    }
    if (tab) {
        auto it = std::find(page.begin(), page.end(), current);
        size_t i = static_cast<size_t>(it - page.begin());
        // Going back adds size - 1 instead of subtracting 1, which would wrap the unsigned index.
        // With 4 buttons, back from 0 gives (0 + 3) % 4 = 3.
        focus_ = page[(i + (back ? page.size() - 1 : 1)) % page.size()];
    } else if (Vec2 dir = direction(in); !(dir == Vec2{})) {
        // With nothing in that direction the focus stays put; unlike Tab, the arrows don't wrap
        // around.
        if (Button* next = inDirection(*current, page, dir)) focus_ = next;
    } else if (in.buttonDown("Submit")) {
        current->click();
    }
}

void UiSystem::addFocusRing(Button& b, float scale) {
    auto* r = b.gameObject().getComponent<UiRect>();
    if (!r) return;
    std::shared_ptr<Sprite> ring = Sprites::get("focus");
    Rect rect = r->rect();
    float grow = 8;
    // Adds 8 units on each side, so a 100 by 40 button gets a 116 by 56 ring.
    Rect around{rect.min - Vec2{grow, grow}, rect.size + Vec2{grow, grow} * 2};
    size_t from = mesh_.size();
    mesh_.setTexture(ring ? ring->texture() : nullptr);
    addSpriteQuads(mesh_, ring.get(), true, 1, around, around, Color{1.0f, 0.92f, 0.35f, 1});
    mesh_.transform(from, Mat4::scaling({scale, scale, 1}) * b.transform().localToWorld(), 1, Color::white());
}

}  // namespace rexo
