#pragma once
// Full-screen mode for game code. Applied to the open window at once; without a window (headless, tests)
// the wish is only remembered.
namespace rexo {

struct Display {
    static bool fullScreen();
    static void setFullScreen(bool on);
};

}  // namespace rexo
