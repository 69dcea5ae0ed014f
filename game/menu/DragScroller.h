#pragma once
// The drag scheme the menu's scrollers share, once per frame while the scroller's switch is on:
//   touch down: remember the touch coordinate in Init_X and set MouseClickDown;
//   touch up: clear MouseClickDown and the grip Is_OnTexture, and let the glide die away (Offset x glide);
//   held with the grip: Diff_Y = coordinate - Init_X, Init_X = coordinate, Offset = Diff_Y x 0.001, isMoving
//   unless -0.1 < Diff_Y < 0.1; otherwise the glide dies away;
//   then DragableObj moves along the axis by Offset x SpeedScroll and the scroller's own limit step runs.
// Coordinates are canvas units. The grip is set by a touch that starts inside GripArea (none: never).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class UiRect;
struct Touch;
}  // namespace rexo

namespace game {

class DragScroller : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> DragableObj;  // the object moved
    int SpeedScroll = 1000;                   // gain: 1000 follows the finger
    float Maxlimit = 0, Minlimit = 0;
    bool Is_OnTexture = false;  // the grip
    float Diff_Y = 0, Init_X = 0, Offset = 0;
    bool MouseClickDown = false, isMoving = false;

    rexo::Ref<rexo::UiRect> GripArea;
    // How far the current touch has dragged, so that a drag over a list entry does not also press it.
    float DragDistance = 0;

  protected:
    enum class Axis { X, Y };
    DragScroller(Axis axis, float glide) : axis_(axis), glide_(glide) {}

    virtual bool switchedOn() const = 0;
    // After the move: ease back within the limits.
    virtual void holdWithinLimits() = 0;
    void Update() override;

    float along(const rexo::Transform& t) const;
    void setAlong(rexo::Transform& t, float v) const;

  private:
    void follow(const rexo::Touch* touch);

    Axis axis_;
    float glide_;
};

}  // namespace game
