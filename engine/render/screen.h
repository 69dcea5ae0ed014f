#pragma once
// The size of the drawable area a World draws into, in pixels: world.subsystem<Screen>(). The app sets it
// from its window (or its settings when it has none); cameras and the interface read it. Whether a GL
// context is there at all belongs to the process: the window sets it.
#include "engine/core/subsystem.h"

namespace rexo {

class Screen : public Subsystem {
  public:
    explicit Screen(World&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // At least one pixel each way.
    void setSize(int width, int height);

    // False when running without any GL: nothing is drawn, everything else runs.
    static bool hasGraphics();
    static void setHasGraphics(bool on);

  private:
    int width_ = 1280, height_ = 720;
};

}  // namespace rexo
