#include "game/art/Palette.h"

#include <array>

namespace game::palette {
namespace {
template <size_t N>
Color cycle(const std::array<Color, N>& colors, int variant) {
    return colors[static_cast<size_t>((variant % int(N) + int(N)) % int(N))];
}
}  // namespace

Color HouseWall(int v) {
    static constexpr std::array<Color, 8> c{rgb(236, 214, 178), rgb(226, 170, 132), rgb(196, 214, 196),
                                            rgb(238, 196, 150), rgb(212, 190, 220), rgb(244, 232, 200),
                                            rgb(200, 150, 120), rgb(176, 204, 220)};
    return cycle(c, v);
}

Color Awning(int v) {
    static constexpr std::array<Color, 4> c{rgb(206, 62, 52), rgb(60, 130, 110), rgb(236, 150, 50),
                                            rgb(70, 110, 170)};
    return cycle(c, v);
}

Color CarPaint(int v) {
    static constexpr std::array<Color, 8> c{rgb(206, 62, 52),  rgb(60, 110, 180), rgb(240, 236, 228),
                                            rgb(70, 150, 100), rgb(246, 160, 60), rgb(90, 90, 100),
                                            rgb(150, 70, 140), rgb(110, 190, 210)};
    return cycle(c, v);
}

Color Shirt(int v) {
    static constexpr std::array<Color, 6> c{rgb(220, 80, 70),  rgb(70, 130, 200),  rgb(240, 200, 70),
                                            rgb(90, 170, 110), rgb(230, 230, 220), rgb(170, 90, 170)};
    return cycle(c, v);
}

Color Trousers(int v) {
    static constexpr std::array<Color, 4> c{rgb(60, 70, 110), rgb(70, 60, 50), rgb(90, 90, 96),
                                            rgb(150, 130, 100)};
    return cycle(c, v);
}

Color SkinTone(int v) {
    static constexpr std::array<Color, 5> c{rgb(242, 200, 164), rgb(214, 160, 120), rgb(176, 120, 84),
                                            rgb(120, 80, 56), rgb(232, 184, 148)};
    return cycle(c, v);
}

Color Hair(int v) {
    static constexpr std::array<Color, 5> c{rgb(50, 36, 30), rgb(120, 80, 40), rgb(220, 190, 120),
                                            rgb(30, 30, 34), rgb(170, 90, 50)};
    return cycle(c, v);
}

}  // namespace game::palette
