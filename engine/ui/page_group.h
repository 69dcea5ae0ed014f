#pragma once
// Groups a page: its alpha multiplies every graphic under it (alpha tweens fade whole pages through it), and
// it can make everything under it non-interactable or let pointers pass through. The topmost page with
// interactable buttons is the one keyboard and gamepad focus moves in.
#include "engine/core/component.h"
#include "engine/core/fadable.h"

namespace rexo {

class PageGroup final : public Component, public Fadable {
  public:
    float groupAlpha = 1;
    bool interactable = true;
    bool blocksPointers = true;

    float alpha() const override { return groupAlpha; }
    void setAlpha(float a) override { groupAlpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
};

}  // namespace rexo
