#pragma once
// Pointer events of the interface. A press goes to the topmost graphic under the pointer and from there to
// the nearest enabled handler on that object or its ancestors, which then keeps the pointer until release:
// it gets the drags, the release, and a click when the release is over it again.
// Components (game scrollers too) implement the calls they need.
#include "engine/math/vec.h"

namespace rexo {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;       // canvas units
    Vec2 delta;          // since the last event, canvas units
    Vec2 pressPosition;  // where the press began
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}
};

}  // namespace rexo
