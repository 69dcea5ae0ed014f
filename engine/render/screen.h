#pragma once
// The size of the drawable area in pixels and whether a GL context is there. Set by the window (or the
// headless context); read by cameras and the interface.
namespace rexo {

struct Screen {
    static int width();
    static int height();
    static float aspect() { return height() > 0 ? static_cast<float>(width()) / height() : 16.0f / 9.0f; }
    static void setSize(int width, int height);
    // False when running without any GL: nothing is drawn, everything else runs.
    static bool hasGraphics();
    static void setHasGraphics(bool on);
};

}  // namespace rexo
