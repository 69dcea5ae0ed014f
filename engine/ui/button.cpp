/*
 * Decides whether the button accepts input, runs its click and shows its state. isInteractable()
 * is worked out anew at each press, click and look, so a change in a page group above counts at
 * once.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "engine/ui/page_group.h"

namespace rexo {

bool Button::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* g = t->gameObject().getComponent<PageGroup>(); g && !g->interactable) return false;
    return true;
}

void Button::click() {
    if (!isInteractable()) return;
    // Copies: a handler may replace itself or add listeners.
    Handler h = handler_;
    // The handler may destroy the button, so what follows it uses only locals, and self stops the
    // listeners once the object is gone.
    std::vector<Handler> more = listeners_;
    Ref<GameObject> self(gameObject());
    if (h) h(gameObject());
    for (const Handler& l : more)
        if (self) l(*self);
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = isInteractable();
}
void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::applyLook() {
    Graphic* g = gameObject().getComponent<Graphic>();
    if (!g) return;
    bool on = isInteractable();
    g->setTint(!on ? look.disabled : pressed_ ? look.pressed : look.normal);
    auto* image = dynamic_cast<Image*>(g);
    if (!image || (!look.pressedSprite && !look.disabledSprite)) return;
    // A sprite other than the two swaps is taken as the image's own and remembered for the way
    // back.
    if (image->sprite != look.pressedSprite && image->sprite != look.disabledSprite)
        normalSprite_ = image->sprite;
    const auto& swap = !on ? look.disabledSprite : pressed_ ? look.pressedSprite : nullptr;
    image->sprite = swap ? swap : normalSprite_;
}

}  // namespace rexo
