#pragma once
// The on-screen stick. A finger pressed on it drags the knob (a child element) up to `radius` canvas units
// from the centre; the offset over the radius, -1..1 per axis, goes to the named input axes. Release
// recentres it. The flags that every stick of a World shares (Sticks) are read by the touch-look camera rigs.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace rexo {

// What the sticks of a World share: world.subsystem<Sticks>() (names kept as the game uses them).
struct Sticks : Subsystem {
    explicit Sticks(World&) {}
    bool PointerMove = false;  // a pointer is held on any stick
    bool Isdraging = false;    // the movement stick is being dragged (the fire control raises it too)
    int stickFingerId = -1;    // finger on the movement stick, -1 for none
    int lookFingerId = -1;     // finger of the look touch (set by the look rig), -1 for none
    int held = 0;              // sticks held now
};

class Joystick final : public Component, public PointerHandler {
  public:
    std::vector<std::string> xAxes{"Horizontal"}, yAxes{"Vertical"};
    // The movement stick sets Isdraging and stickFingerId; a camera stick does not.
    bool movementStick = true;
    float radius = 80;
    Ref<UiRect> knob;

    Vec2 value() const { return value_; }
    bool held() const { return finger_ >= 0; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

  protected:
    void OnDisable() override { release(); }

  private:
    void moveTo(Vec2 world);
    void publish();
    void release();
    Vec2 value_;
    int finger_ = -1;
};

}  // namespace rexo
