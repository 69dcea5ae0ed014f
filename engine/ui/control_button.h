#pragma once
// An on-screen control that holds a named virtual button of the input layer ("Jump", "Fire") while a finger
// is pressed on it, so game code reads it like the keys and pad buttons bound to the same name.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace rexo {

class ControlButton final : public Component, public PointerHandler {
  public:
    std::string buttonName = "Fire";

    bool held() const { return finger_ >= 0; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

  protected:
    void OnDisable() override;

  private:
    void set(bool on);
    int finger_ = -1;
};

}  // namespace rexo
