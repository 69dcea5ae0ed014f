#pragma once
// A world with input and interface at 1280 x 720 pixels (one pixel per canvas unit), a canvas, and pointer
// helpers in canvas units.
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace rexo::testing {

class UiFixture {
  public:
    UiFixture() {
        w->subsystem<UiSystem>();
        root = &ui::canvas().transform();
    }
    Input& input() { return w->subsystem<Input>(); }
    UiSystem& system() { return w->subsystem<UiSystem>(); }

    void down(Vec2 p, int finger = 1) {
        input().post(InputEvent::pointer(InputEvent::Type::PointerDown, finger, p));
    }
    void move(Vec2 p, int finger = 1) {
        input().post(InputEvent::pointer(InputEvent::Type::PointerMove, finger, p));
    }
    void up(Vec2 p, int finger = 1) {
        input().post(InputEvent::pointer(InputEvent::Type::PointerUp, finger, p));
    }
    // Press and release at p, stepping through the frames of both.
    void tap(Vec2 p) {
        down(p);
        w.step();
        up(p);
        w.step(2);
    }
    void key(Key k) {
        input().post(InputEvent::keyDown(k));
        input().post(InputEvent::keyUp(k));
        w.step();
    }

    TestWorld w;
    Transform* root = nullptr;
};

}  // namespace rexo::testing
