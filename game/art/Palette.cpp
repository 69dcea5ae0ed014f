/*
 * Picks a colour from small fixed tables by a variant number, for things that come in several
 * looks. Each public function passes its table to cycle, which wraps any integer into range, so
 * callers need not know the table lengths. The order within a table decides which variant gets
 * which colour.
 */
#include "game/art/Palette.h"

#include <array>

namespace game::palette {
namespace {
template <size_t N>
Color cycle(const std::array<Color, N>& colors, int variant) {
    // The added N lifts a negative remainder: for N = 5, variant -1 gives -1 + 5 = 4. N is cast to
    // int because a size_t operand would first turn -1 into a huge unsigned number.
    return colors[static_cast<size_t>((variant % int(N) + int(N)) % int(N))];
}

constexpr std::array<Color, 8> kHouseWalls{rgb(236, 214, 178), rgb(226, 170, 132), rgb(196, 214, 196),
                                           rgb(238, 196, 150), rgb(212, 190, 220), rgb(244, 232, 200),
                                           rgb(200, 150, 120), rgb(176, 204, 220)};
// Containers in Props.cpp are painted from this table and counted there as four looks, so a new
// length has to be matched there.
constexpr std::array<Color, 4> kAwnings{rgb(206, 62, 52), rgb(60, 130, 110), rgb(236, 150, 50),
                                        rgb(70, 110, 170)};
constexpr std::array<Color, 8> kCarPaints{rgb(206, 62, 52),  rgb(60, 110, 180), rgb(240, 236, 228),
                                          rgb(70, 150, 100), rgb(246, 160, 60), rgb(90, 90, 100),
                                          rgb(150, 70, 140), rgb(110, 190, 210)};
constexpr std::array<Color, 6> kShirts{rgb(220, 80, 70),  rgb(70, 130, 200),  rgb(240, 200, 70),
                                       rgb(90, 170, 110), rgb(230, 230, 220), rgb(170, 90, 170)};
constexpr std::array<Color, 4> kTrousers{rgb(60, 70, 110), rgb(70, 60, 50), rgb(90, 90, 96),
                                         rgb(150, 130, 100)};
constexpr std::array<Color, 5> kSkinTones{rgb(242, 200, 164), rgb(214, 160, 120), rgb(176, 120, 84),
                                          rgb(120, 80, 56), rgb(232, 184, 148)};
constexpr std::array<Color, 5> kHairColours{rgb(50, 36, 30), rgb(120, 80, 40), rgb(220, 190, 120),
                                            rgb(30, 30, 34), rgb(170, 90, 50)};

}  // namespace

Color HouseWall(int v) {
    return cycle(kHouseWalls, v);
}
Color Awning(int v) {
    return cycle(kAwnings, v);
}
Color CarPaint(int v) {
    return cycle(kCarPaints, v);
}
Color Shirt(int v) {
    return cycle(kShirts, v);
}
Color Trousers(int v) {
    return cycle(kTrousers, v);
}
Color SkinTone(int v) {
    return cycle(kSkinTones, v);
}
Color Hair(int v) {
    return cycle(kHairColours, v);
}

}  // namespace game::palette
