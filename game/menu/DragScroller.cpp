/*
 * Turns the first touch of a frame into a drag or a dying glide along one axis. Update runs follow
 * to set Offset, moves the object by it, then lets the subclass correct the result, so the limits
 * are applied to the position after the move.
 */
#include "game/menu/DragScroller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace game {

float DragScroller::along(const rexo::Transform& t) const {
    rexo::Vec3 p = t.localPosition();
    return axis_ == Axis::X ? p.x : p.y;
}

void DragScroller::setAlong(rexo::Transform& t, float v) const {
    rexo::Vec3 p = t.localPosition();
    (axis_ == Axis::X ? p.x : p.y) = v;
    t.setLocalPosition(p);
}

void DragScroller::follow(const rexo::Touch* touch) {
    const auto* canvas = gameObject().getComponentInParent<rexo::Canvas>();
    const rexo::Vec2 at =
        touch ? (canvas ? canvas->pixelsToCanvas(touch->position) : touch->position) : rexo::Vec2{};
    const float c = axis_ == Axis::X ? at.x : at.y;
    if (touch && touch->phase == rexo::TouchPhase::Began) {
        Init_X = c;
        MouseClickDown = true;
        DragDistance = 0;
        if (rexo::UiRect* area = GripArea.get(); area && area->gameObject().activeInHierarchy())
            Is_OnTexture = area->containsWorldPoint(at);
    } else if (touch && touch->phase == rexo::TouchPhase::Ended) {
        MouseClickDown = false;
        Is_OnTexture = false;
        Offset *= glide_;
    } else if (touch && MouseClickDown && Is_OnTexture) {
        // Measured from the last frame's coordinate: a drag of 20 units gives an Offset of 0.02,
        // and a SpeedScroll of 1000 turns that into a move of 20 again.
        Diff_Y = c - Init_X;
        Init_X = c;
        Offset = Diff_Y * 0.001f;
        isMoving = !(Diff_Y > -0.1f && Diff_Y < 0.1f);
        // Distances add up without sign, so dragging out and back still counts as a drag.
        DragDistance += std::fabs(Diff_Y);
    } else {
        // With a glide of 0.75 an Offset of 0.02 becomes 0.015, then 0.01125, per frame rather
        // than per second.
        Offset *= glide_;
    }
}

void DragScroller::Update() {
    if (!switchedOn()) return;
    const auto& touches = rexo::Input::current().touches();
    follow(touches.empty() ? nullptr : &touches.front());
    if (rexo::GameObject* dragged = DragableObj.get()) {
        setAlong(dragged->transform(), along(dragged->transform()) + Offset * SpeedScroll);
        holdWithinLimits();
    }
}

}  // namespace game
