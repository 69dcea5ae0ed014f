#pragma once
// Base of everything the interface draws. A graphic fills its element's rectangle; its colour alpha is what
// fades (Fadable), multiplied by the alpha of the page groups above it.
#include "engine/core/component.h"
#include "engine/core/fadable.h"
#include "engine/math/color.h"
#include "engine/ui/ui_mesh.h"

namespace rexo {

class Graphic : public Component, public Fadable {
  public:
    Color color = Color::white();
    // Whether pointers hit this graphic (and stop there).
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }
    // Extra colour multiplied in at drawing; buttons show their state with it.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    // Adds the graphic's triangles in its local rectangle space.
    virtual void populate(UiMesh& mesh, const Rect& rect) = 0;

  private:
    Color tint_ = Color::white();
};

}  // namespace rexo
