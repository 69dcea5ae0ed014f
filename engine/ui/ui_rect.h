#pragma once
// The rectangle of an interface element inside its parent's rectangle.
//
// The Transform's local position is where the element's pivot sits, relative to the parent's pivot, in canvas
// units; tweens may move it freely. The anchors name a point (or, when min and max differ, a stretch box) of
// the parent's rectangle; the anchored position is the pivot's offset from that anchor point. When the
// parent's rectangle changes (the window is resized), the element moves with its anchor point.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace rexo {

struct Rect {
    Vec2 min, size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    static Rect fromMinMax(Vec2 a, Vec2 b) { return {a, b - a}; }
    bool operator==(const Rect&) const = default;
};

class UiRect final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond the anchor box (the full size when both anchors are one point).
    Vec2 sizeDelta{100, 100};

    // The element's rectangle in its own local space (the pivot is at the origin).
    Rect rect() const { return rectIn(parentRect()); }
    // The same within a given parent rectangle: the layout pass hands each element its parent's.
    Rect rectIn(const Rect& parent) const;
    // The parent element's rectangle; empty when the parent is no element.
    Rect parentRect() const;
    Vec2 size() const { return rect().size; }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Anchors and pivot at one point of the parent (0..1 each), at an offset, with a size.
    void place(Vec2 anchor, Vec2 offset, Vec2 size);
    // Stretches over the parent's rectangle, inset by the given margins (left, bottom) and (right, top).
    void stretch(Vec2 insetMin = {}, Vec2 insetMax = {});

    // Maps a canvas (world) point into the local space; false when the element is scaled flat.
    bool toLocal(Vec2 world, Vec2& local) const;
    bool containsWorldPoint(Vec2 world) const;

    // Called by the layout pass each frame with the parent's rectangle: follows the anchor point when that
    // rectangle changed.
    void followAnchor(const Rect& parent);

  private:
    Vec2 anchorPoint(const Rect& parent) const;
    Vec2 lastAnchor_;
    bool anchored_ = false;
};

}  // namespace rexo
