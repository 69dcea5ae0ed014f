#pragma once
// A screen-space interface root. Its canvas units span the window: the reference size (1280 x 720) is scaled
// to the window, matching width and height by `match` (0 width, 1 height, between: a log blend). World
// positions under a canvas are canvas units, origin at the bottom-left corner, y up, so moving an element by
// 500 in world y moves it up 500 canvas units.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace rexo {

class Canvas final : public Component {
  public:
    Vec2 referenceSize{1280, 720};
    float match = 0.5f;
    // Canvases draw in rising order (equal orders: creation order); the highest is hit first.
    int sortOrder = 0;

    // Pixels per canvas unit for a drawable of the given size.
    float scaleFactor(Vec2 pixels) const;
    float scaleFactor() const;
    Vec2 size() const;
    Vec2 pixelsToCanvas(Vec2 pixels) const { return pixels / scaleFactor(); }

    // Sizes the root rectangle to the window and centres it. Run by the interface each frame.
    void fitToScreen();

  protected:
    void Awake() override { fitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The drawable size of the world it is in.
    Vec2 screenPixels() const;
};

}  // namespace rexo
