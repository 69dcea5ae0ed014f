/*
 * Works out the canvas size in canvas units and keeps the root rectangle matched to the window.
 * Sizes come from the Screen subsystem on each call and are not stored. While enabled, the canvas
 * is registered with UiSystem.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace rexo {

// A 2560 x 720 window on the 1280 x 720 reference gives w = 1 and h = 0, so match 0.5 yields
// 2^0.5, about 1.41.
float Canvas::scaleFactor(Vec2 px) const {
    float w = std::log2(px.x / referenceSize.x), h = std::log2(px.y / referenceSize.y);
    return std::exp2(mathf::lerp(w, h, match));
}

Vec2 Canvas::screenPixels() const {
    const Screen& screen = world().subsystem<Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

float Canvas::scaleFactor() const {
    return scaleFactor(screenPixels());
}

Vec2 Canvas::size() const {
    return screenPixels() / scaleFactor();
}

void Canvas::OnEnable() {
    world().subsystem<UiSystem>().addCanvas(*this);
}
void Canvas::OnDisable() {
    world().subsystem<UiSystem>().removeCanvas(*this);
}

void Canvas::fitToScreen() {
    UiRect* rect = gameObject().getComponent<UiRect>();
    if (!rect) rect = &gameObject().addComponent<UiRect>();
    Vec2 s = size();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = s;
    Transform& t = transform();
    Vec3 centre{s.x * 0.5f, s.y * 0.5f, 0};
    // A parented canvas keeps its place, and an unchanged centre is not written again.
    if (t.parent() || t.localPosition() == centre) return;
    t.setLocalPosition(centre);
}

}  // namespace rexo
