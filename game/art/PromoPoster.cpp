/*
 * Draws the poster in code as RGBA bytes. PromoPoster fills a Canvas from back to front, sky, then
 * skyline, then dinosaur, and each step covers what lies under it. All drawing goes through
 * Canvas::set, which clips at the edges, so shapes may reach beyond the picture. Nothing is
 * random, so each call gives the same image.
 */
#include "game/art/PromoPoster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/color.h"

namespace game::art {
namespace {

using rexo::Color;

struct Canvas {
    // Filled with 255 so that the pixels are opaque; set writes just the three colour bytes and
    // leaves alpha alone.
    std::vector<uint8_t> px =
        std::vector<uint8_t>(static_cast<size_t>(kPosterWidth) * kPosterHeight * 4, 255);
    void set(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= kPosterWidth || y >= kPosterHeight) return;
        uint8_t* d = &px[(static_cast<size_t>(y) * kPosterWidth + x) * 4];
        d[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
        d[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
        d[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
    }
    // x1 and y1 are exclusive: from 0 to 36 fills 36 columns.
    void rect(int x0, int y0, int x1, int y1, Color c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, c);
    }
    // An ellipse around (cx, cy) with radii rx, ry.
    void blob(float cx, float cy, float rx, float ry, Color c) {
        for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
            for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x) {
                float dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1) set(x, y, c);
            }
    }
};

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

void sky(Canvas& c) {
    const Color top = Color::rgb8(70, 40, 110), bottom = Color::rgb8(250, 150, 70);
    for (int y = 0; y < kPosterHeight; ++y) {
        Color row = mix(top, bottom, static_cast<float>(y) / kPosterHeight);
        for (int x = 0; x < kPosterWidth; ++x) c.set(x, y, row);
    }
    c.blob(470, 200, 70, 70, Color::rgb8(255, 214, 110));
}

void skyline(Canvas& c) {
    const Color house = Color::rgb8(50, 30, 70), window = Color::rgb8(255, 200, 90);
    for (int k = 0, x = 0; x < kPosterWidth; ++k) {
        // Remainders of k vary the houses: k = 0 gives 40 by 60, k = 1 gives 77 by 113. The width
        // is at least 40, which keeps the outer loop moving to its end.
        int w = 40 + (k * 37) % 45, h = 60 + (k * 53) % 110;
        c.rect(x, kPosterHeight - 60 - h, x + w - 4, kPosterHeight - 60, house);
        // The remainder test leaves some windows dark: in the first house the one at (6, 250)
        // gives 792 % 5 = 2 and is lit, the one at (20, 250) gives 890 % 5 = 0 and is skipped.
        for (int wy = kPosterHeight - 50 - h; wy < kPosterHeight - 70; wy += 18)
            for (int wx = x + 6; wx < x + w - 12; wx += 14)
                if ((wx * 7 + wy * 3 + k) % 5 != 0) c.rect(wx, wy, wx + 6, wy + 9, window);
        x += w;
    }
    c.rect(0, kPosterHeight - 60, kPosterWidth, kPosterHeight, Color::rgb8(40, 36, 48));
    for (int x = 10; x < kPosterWidth; x += 60)
        c.rect(x, kPosterHeight - 32, x + 30, kPosterHeight - 27, window);
}

// A giant dinosaur striding in from the left, mouth open.
void dinosaur(Canvas& c) {
    const Color skin = Color::rgb8(60, 140, 70), belly = Color::rgb8(150, 200, 110);
    c.blob(120, 230, 36, 70, skin);   // back leg
    c.blob(210, 180, 120, 70, skin);  // body
    c.blob(205, 205, 80, 38, belly);  // belly
    // The tail shrinks to radii of 9.5 and 10 at i = 7, where its centre is at x = -8, outside the
    // picture.
    for (int i = 0; i < 8; ++i)
        c.blob(90 - i * 14.0f, 170 + i * 9.0f, 34 - i * 3.5f, 24 - i * 2.0f, skin);          // tail
    c.blob(290, 110, 36, 60, skin);                                                          // neck
    c.blob(330, 70, 66, 36, skin);                                                           // head
    c.blob(360, 98, 48, 14, Color::rgb8(150, 30, 40));                                       // open mouth
    for (int t = 0; t < 6; ++t) c.rect(322 + t * 13, 84, 328 + t * 13, 92, Color::white());  // teeth
    c.blob(322, 56, 9, 9, Color::white());
    c.blob(325, 56, 4, 5, Color::black());
    c.blob(250, 250, 34, 58, skin);  // front leg
    c.blob(296, 178, 10, 28, skin);  // arm
}

}  // namespace

std::vector<uint8_t> PromoPoster() {
    Canvas c;
    sky(c);
    skyline(c);
    dinosaur(c);
    // A member of a local is not moved out by itself; without std::move the 921600 bytes would be
    // copied.
    return std::move(c.px);
}

}  // namespace game::art
