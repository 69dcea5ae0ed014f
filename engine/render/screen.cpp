#include "engine/render/screen.h"

namespace rexo {
namespace {
int gWidth = 1280, gHeight = 720;
bool gGraphics = false;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
void Screen::setSize(int w, int h) {
    gWidth = w > 0 ? w : 1;
    gHeight = h > 0 ? h : 1;
}
bool Screen::hasGraphics() {
    return gGraphics;
}
void Screen::setHasGraphics(bool on) {
    gGraphics = on;
}

}  // namespace rexo
