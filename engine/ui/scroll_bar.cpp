/*
 * Turns pointer positions into a value from 0 to 1 and shows that value through the handle's
 * anchors. Pointer events pass through valueAt into setValue, which clamps, places the handle and
 * then reports a change.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/core/game_object.h"

namespace rexo {

void ScrollBar::setValue(float v) {
    v = mathf::clamp01(v);
    bool changed = v != value_;
    value_ = v;
    placeHandle();
    if (changed && onValueChanged) onValueChanged(v);
}

void ScrollBar::setHandleSize(float s) {
    size_ = mathf::clamp01(s);
    placeHandle();
}

void ScrollBar::placeHandle() {
    UiRect* h = handle.get();
    if (!h) return;
    // The handle slides over the part of the track it does not cover: value 0.5 with size 0.2
    // gives anchors 0.4 to 0.6.
    float lo = value_ * (1 - size_), hi = lo + size_;
    bool horizontal = direction == Direction::LeftToRight;
    h->anchorMin = horizontal ? Vec2{lo, 0} : Vec2{0, lo};
    h->anchorMax = horizontal ? Vec2{hi, 1} : Vec2{1, hi};
    h->sizeDelta = {};
    h->setAnchoredPosition({});
}

float ScrollBar::valueAt(Vec2 world) const {
    UiRect* track = gameObject().getComponent<UiRect>();
    Vec2 local;
    if (!track || !track->toLocal(world, local)) return value_;
    Rect r = track->rect();
    bool horizontal = direction == Direction::LeftToRight;
    float length = horizontal ? r.size.x : r.size.y;
    float at = horizontal ? local.x - r.min.x : local.y - r.min.y;
    float travel = length * (1 - size_);
    // Inverts placeHandle: on a 200-unit track with size 0.2, point 100 gives (100 - 20) / 160 =
    // 0.5. The result can leave 0..1, so setValue has to clamp it; a full-length handle has no
    // travel to divide by.
    return travel > 0 ? (at - length * size_ * 0.5f) / travel : 0.0f;
}

void ScrollBar::onPointerDown(const PointerEvent& e) {
    if (!interactable) return;
    float at = valueAt(e.position);
    // Pressing the handle keeps it under the finger; pressing the track jumps there.
    bool onHandle = handle && handle->containsWorldPoint(e.position);
    grabOffset_ = onHandle ? value_ - at : 0.0f;
    if (!onHandle) setValue(at);
}

void ScrollBar::onDrag(const PointerEvent& e) {
    if (interactable) setValue(valueAt(e.position) + grabOffset_);
}

}  // namespace rexo
