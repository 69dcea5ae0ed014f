/*
 * Raises sizes below one pixel to 1, so that aspect() never divides by zero, and holds the
 * process-wide graphics flag.
 */
#include "engine/render/screen.h"

namespace rexo {
namespace {
bool gGraphics = false;
}  // namespace

void Screen::setSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
}
bool Screen::hasGraphics() {
    return gGraphics;
}
void Screen::setHasGraphics(bool on) {
    gGraphics = on;
}

}  // namespace rexo
