/*
 * Draws the interface icons in code, from simple shapes that are joined, cut and intersected on a
 * square canvas with y pointing down. A small function makes each sprite, and RegisterIcons hands
 * these makers to the sprite registry under the names the interface uses. All but the coin go
 * through icon(), which fills one shape in white.
 */
#include "game/art/Icons.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/ui/sprite_painter.h"
#include "engine/ui/sprites.h"

namespace game::art {
namespace {

using namespace rexo::shapes;
using rexo::Color;
using rexo::Shape;
using rexo::Sprite;
using rexo::SpritePainter;
using rexo::Vec2;
namespace mathf = rexo::mathf;

// The shapes use absolute coordinates on a 128 canvas, so changing this alone would crop or shift
// them, not scale them.
constexpr float kIcon = 128;
constexpr Vec2 kMid{64, 64};
const Color kWhite = Color::white();

// Whatever a shape has cut out stays unpainted, so the background shows through holes such as the
// gear's.
std::shared_ptr<Sprite> icon(const Shape& s) {
    SpritePainter p(static_cast<int>(kIcon), static_cast<int>(kIcon));
    p.fill(s, kWhite);
    return p.sprite();
}

Shape star(Vec2 c, float outer, float inner, float rounding) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between outer and inner radius and make five
        // tips. Starting at -90 puts the first tip straight up, because y points down: for
        // starIcon at (64, 10).
        float a = (-90 + 36 * i) * mathf::kDeg2Rad;
        float r = i % 2 ? inner : outer;
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return polygon(pts, rounding);
}

// Shared by sound and mute. It ends near x = 62, which leaves the right half free for the waves or
// the cross.
Shape speaker() {
    return join(roundedBox({32, 64}, {12, 16}, 3), polygon({{34, 50}, {62, 26}, {62, 102}, {34, 78}}, 3));
}

std::shared_ptr<Sprite> play() {
    return icon(polygon({{40, 24}, {104, 64}, {40, 104}}, 6));
}
std::shared_ptr<Sprite> pause() {
    return icon(join(roundedBox({44, 64}, {12, 38}, 5), roundedBox({84, 64}, {12, 38}, 5)));
}
std::shared_ptr<Sprite> home() {
    Shape roof = polygon({{64, 16}, {114, 62}, {14, 62}}, 4);
    // The door reaches y = 118, below the wall's end at 114, so it is open at the bottom.
    Shape body = cut(roundedBox({64, 84}, {34, 30}, 5), roundedBox({64, 100}, {10, 18}, 3));
    return icon(join(roof, body));
}
std::shared_ptr<Sprite> arrowBack() {
    return icon(join(segment({30, 64}, {102, 64}, 9),
                     join(segment({30, 64}, {62, 32}, 9), segment({30, 64}, {62, 96}, 9))));
}
std::shared_ptr<Sprite> chevron(bool next) {
    // The two directions mirror each other about x = 64: 88 becomes 40 and 48 becomes 80.
    float tip = next ? 88 : 40, base = next ? 48 : 80;
    return icon(join(segment({base, 26}, {tip, 64}, 12), segment({tip, 64}, {base, 102}, 12)));
}
std::shared_ptr<Sprite> closeIcon() {
    return icon(join(segment({34, 34}, {94, 94}, 11), segment({94, 34}, {34, 94}, 11)));
}
std::shared_ptr<Sprite> gear() {
    Shape g = circle(kMid, 36);
    for (int i = 0; i < 8; ++i) {
        float a = i * 45 * mathf::kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        g = join(g, segment(kMid, kMid + d * 50, 11));
    }
    // The hole is cut last, because the eight teeth are bars from the centre and would fill it
    // again.
    return icon(cut(g, circle(kMid, 16)));
}
std::shared_ptr<Sprite> sound() {
    Shape waves = join(ring({60, 64}, 24, 5), ring({60, 64}, 42, 5));
    // Only the part of the rings inside a wedge opening to the right is kept, which turns them
    // into sound waves.
    waves = intersect(waves, polygon({{66, 64}, {128, 4}, {128, 124}}));
    return icon(join(speaker(), waves));
}
std::shared_ptr<Sprite> mute() {
    return icon(join(speaker(), join(segment({78, 46}, {112, 82}, 7), segment({112, 46}, {78, 82}, 7))));
}
std::shared_ptr<Sprite> coin() {
    // Painted in layers, so it has its own painter. The face is smaller and 4 higher than the dark
    // disc below it, which leaves 9 of the disc showing at the bottom and 1 at the top, like a
    // thick edge.
    SpritePainter p(128, 128);
    p.fill(circle(kMid, 62), Color::rgb8(196, 128, 20));
    p.fillGradient(circle({64, 60}, 57), Color::rgb8(255, 224, 90), Color::rgb8(240, 170, 30), 4, 118);
    p.fill(ring({64, 60}, 44, 4), Color::rgb8(214, 140, 20));
    p.fill(star({64, 62}, 30, 13, 2), Color::rgb8(255, 246, 190));
    return p.sprite();
}
std::shared_ptr<Sprite> lock() {
    // The ring is clipped at y = 60 to make the arch. The two bars continue its sides at x = 64 -
    // 26 and 64 + 26 down to 66, inside the body that starts at 56, so no gap is left.
    Shape shackle = intersect(ring({64, 52}, 26, 8), polygon({{0, 0}, {128, 0}, {128, 60}, {0, 60}}));
    shackle = join(shackle, join(segment({38, 52}, {38, 66}, 8), segment({90, 52}, {90, 66}, 8)));
    Shape body =
        cut(roundedBox({64, 86}, {40, 30}, 8), join(circle({64, 80}, 8), segment({64, 80}, {64, 100}, 4)));
    return icon(join(shackle, body));
}
std::shared_ptr<Sprite> starIcon() {
    return icon(star({64, 68}, 58, 24, 4));
}
std::shared_ptr<Sprite> camera() {
    Shape body = join(roundedBox({64, 72}, {52, 36}, 10), roundedBox({64, 36}, {20, 10}, 4));
    // The inner cut leaves a band between the radii 14 and 24, so only that band is removed from
    // the body and the lens stays solid in the middle.
    return icon(cut(body, cut(circle({64, 74}, 24), circle({64, 74}, 14))));
}
std::shared_ptr<Sprite> mapPin() {
    Shape pin = join(circle({64, 50}, 36), polygon({{34, 66}, {94, 66}, {64, 118}}, 2));
    return icon(cut(pin, circle({64, 50}, 14)));
}
std::shared_ptr<Sprite> retry() {
    // The wedge opens a gap at the upper right, where the arrow head goes.
    Shape arc = cut(ring(kMid, 40, 9), polygon({{64, 64}, {128, 20}, {128, 0}, {70, 0}}));
    Shape head = polygon({{76, 6}, {112, 30}, {72, 46}}, 2);
    return icon(join(arc, head));
}
std::shared_ptr<Sprite> gift() {
    Shape box = join(roundedBox({64, 86}, {40, 30}, 4), roundedBox({64, 50}, {48, 10}, 4));
    box = cut(box, roundedBox({64, 78}, {48, 3}, 0));
    Shape ribbon = join(roundedBox({64, 78}, {8, 38}, 2), join(ring({48, 32}, 12, 5), ring({80, 32}, 12, 5)));
    return icon(join(cut(box, roundedBox({64, 80}, {8, 44}, 0)), ribbon));
}
std::shared_ptr<Sprite> heart() {
    return icon(
        join(join(circle({44, 50}, 26), circle({84, 50}, 26)), polygon({{20, 62}, {108, 62}, {64, 110}}, 3)));
}
std::shared_ptr<Sprite> clock() {
    return icon(join(ring(kMid, 46, 8), join(segment(kMid, {64, 34}, 6), segment(kMid, {86, 76}, 6))));
}
std::shared_ptr<Sprite> video() {
    return icon(cut(roundedBox(kMid, {54, 40}, 12), polygon({{50, 42}, {86, 64}, {50, 86}}, 2)));
}
std::shared_ptr<Sprite> plus() {
    return icon(join(segment({64, 24}, {64, 104}, 12), segment({24, 64}, {104, 64}, 12)));
}
std::shared_ptr<Sprite> fire() {
    // A crosshair: four ticks across a ring, with a dot in the middle.
    Shape cross = join(join(segment({64, 8}, {64, 36}, 6), segment({64, 92}, {64, 120}, 6)),
                       join(segment({8, 64}, {36, 64}, 6), segment({92, 64}, {120, 64}, 6)));
    return icon(join(join(ring(kMid, 36, 7), circle(kMid, 10)), cross));
}
std::shared_ptr<Sprite> jump() {
    return icon(join(segment({64, 104}, {64, 32}, 11),
                     join(segment({64, 28}, {32, 60}, 11), segment({64, 28}, {96, 60}, 11))));
}

}  // namespace

void RegisterIcons() {
    // Makers take no arguments, so the two chevrons are wrapped in lambdas that fix the direction.
    const std::pair<const char*, rexo::Sprites::Maker> icons[] = {
        {"icon_play", play},
        {"icon_pause", pause},
        {"icon_home", home},
        {"icon_back", arrowBack},
        {"icon_next", [] { return chevron(true); }},
        {"icon_prev", [] { return chevron(false); }},
        {"icon_close", closeIcon},
        {"icon_settings", gear},
        {"icon_sound", sound},
        {"icon_mute", mute},
        {"icon_coin", coin},
        {"icon_lock", lock},
        {"icon_star", starIcon},
        {"icon_camera", camera},
        {"icon_map", mapPin},
        {"icon_retry", retry},
        {"icon_gift", gift},
        {"icon_heart", heart},
        {"icon_clock", clock},
        {"icon_video", video},
        {"icon_plus", plus},
        {"icon_fire", fire},
        {"icon_jump", jump},
    };
    // Run this before anything asks for one of these names.
    for (const auto& [name, make] : icons) rexo::Sprites::add(name, make);
}

}  // namespace game::art
