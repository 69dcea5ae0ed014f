/*
 * Turns anchors, pivot and size delta into a rectangle around the element's own origin, and keeps
 * the transform's local position in step with the anchor point. Setting a position records the
 * anchor point used, and followAnchor() later shifts the element by however far that point has
 * moved.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace rexo {
namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

// Resolves the whole chain of parent rectangles on each call; the layout pass avoids that by
// handing them down through rectIn().
Rect UiRect::parentRect() const {
    Transform* p = transform().parent();
    UiRect* r = p ? p->gameObject().getComponent<UiRect>() : nullptr;
    return r ? r->rect() : Rect{};
}

Rect UiRect::rectIn(const Rect& parent) const {
    // Anchors 0 to 1 in a parent 800 wide with a sizeDelta of -40 give 760.
    Vec2 size = mul(anchorMax - anchorMin, parent.size) + sizeDelta;
    return {-mul(pivot, size), size};
}

Vec2 UiRect::anchorPoint(const Rect& parent) const {
    Vec2 a{mathf::lerpUnclamped(anchorMin.x, anchorMax.x, pivot.x),
           mathf::lerpUnclamped(anchorMin.y, anchorMax.y, pivot.y)};
    return parent.min + mul(parent.size, a);
}

Vec2 UiRect::anchoredPosition() const {
    return xy(transform().localPosition()) - anchorPoint(parentRect());
}

void UiRect::setAnchoredPosition(Vec2 p) {
    Vec2 anchor = anchorPoint(parentRect());
    Vec3 lp = transform().localPosition();
    transform().setLocalPosition({anchor.x + p.x, anchor.y + p.y, lp.z});
    lastAnchor_ = anchor;
    anchored_ = true;
}

void UiRect::place(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Set before setAnchoredPosition(), which computes the anchor point from these fields.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    setAnchoredPosition(offset);
}

void UiRect::stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = -(insetMin + insetMax);
    // The pivot is central, so uneven insets shift it by half their difference: left 10 and right
    // 30 in a width of 100 give a width of 60, moved by -10.
    setAnchoredPosition((insetMin - insetMax) * 0.5f);
}

void UiRect::followAnchor(const Rect& parent) {
    Vec2 anchor = anchorPoint(parent);
    // The first call only records the anchor point, having nothing to compare with. Later ones add
    // the difference, so an offset made by a tween survives a resize.
    if (anchored_ && !(anchor == lastAnchor_)) {
        Vec2 d = anchor - lastAnchor_;
        transform().setLocalPosition(transform().localPosition() + Vec3{d.x, d.y, 0});
    }
    lastAnchor_ = anchor;
    anchored_ = true;
}

bool UiRect::toLocal(Vec2 world, Vec2& local) const {
    Vec3 s = transform().lossyScale();
    // A flattened element has no usable inverse, so it can't be hit.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    local = xy(transform().inverseTransformPoint({world.x, world.y, 0}));
    return true;
}

bool UiRect::containsWorldPoint(Vec2 world) const {
    Vec2 local;
    return toLocal(world, local) && rect().contains(local);
}

}  // namespace rexo
