#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace rexo {
namespace {

const Color kRed{1, 0, 0, 1};

// A 3x3 sprite with one-pixel slice borders: white rim, the given middle pixel.
std::shared_ptr<Sprite> framed(Color middle) {
    std::vector<uint8_t> px(3 * 3 * 4, 255);
    uint8_t* m = &px[(1 * 3 + 1) * 4];
    m[0] = static_cast<uint8_t>(middle.r * 255), m[1] = static_cast<uint8_t>(middle.g * 255);
    m[2] = static_cast<uint8_t>(middle.b * 255), m[3] = static_cast<uint8_t>(middle.a * 255);
    return std::make_shared<Sprite>(3, 3, std::move(px), SpriteBorder{1, 1, 1, 1});
}

TEST(UiMesh, FullyTransparentGraphicsAreDroppedAndOthersKept) {
    UiMesh m;
    m.quad({{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, kRed);
    m.transform(0, Mat4::identity(), 1, Color::white());
    const size_t kept = m.size();

    struct Case {
        Color color;
        float outlineWidth;
        float alpha;
        bool drawn;
    } cases[] = {
        {{1, 1, 1, 0}, 0, 1, false},       // invisible colour
        {{1, 1, 1, 1}, 0, 0, false},       // faded out by its page
        {{1, 1, 1, 0}, 0.2f, 1, true},     // text whose outline still shows
        {{1, 1, 1, 0.5f}, 0, 0.5f, true},  // faint but there
    };
    for (const Case& c : cases) {
        UiVertex style;
        style.color = c.color;
        style.outlineWidth = c.outlineWidth;
        m.setTexture(nullptr, c.outlineWidth > 0);
        m.quad({{20, 0}, {10, 10}}, {{0, 0}, {1, 1}}, style);
        m.transform(kept, Mat4::identity(), c.alpha, Color::white());
        EXPECT_EQ(m.size(), c.drawn ? kept + 6 : kept) << c.alpha << " " << c.outlineWidth;
        size_t drawn = 0;
        for (const UiDraw& d : m.draws()) drawn += d.count;
        EXPECT_EQ(drawn, m.size());
        m.transform(kept, Mat4::identity(), 0, Color::white());  // back to the first quad alone
        ASSERT_EQ(m.size(), kept);
        ASSERT_EQ(m.draws().size(), 1u);
    }
}

TEST(UiMesh, TextAndPicturesOfOneTextureAreSeparateDraws) {
    UiMesh m;
    m.quad({{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, kRed);
    m.setTexture(nullptr, true);
    m.quad({{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, kRed);
    m.quad({{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, kRed);
    ASSERT_EQ(m.draws().size(), 2u);
    EXPECT_FALSE(m.draws()[0].field);
    EXPECT_TRUE(m.draws()[1].field);
    EXPECT_EQ(m.draws()[1].count, 12u);
}

// The middle of a nine-sliced sprite in one plain colour is drawn as that colour (no texture); any other
// middle keeps the sprite's picture, and a clear middle adds nothing.
TEST(UiMesh, ASlicedSpritesPlainMiddleTakesItsColour) {
    const Color tint{0.5f, 1, 1, 0.8f};
    struct Case {
        Color middle;
        size_t quads;
        Color middleColour;
    } cases[] = {
        {kRed, 9, tint * kRed},
        {{1, 1, 1, 0}, 8, {}},
    };
    for (const Case& c : cases) {
        Image img;
        img.sprite = framed(c.middle);
        img.type = ImageType::Sliced;
        img.color = tint;
        UiMesh m;
        img.populate(m, {{0, 0}, {30, 30}});
        ASSERT_EQ(m.size(), c.quads * 6);
        if (c.quads == 9) {
            EXPECT_EQ(m.vertices()[4 * 6].color, c.middleColour);
        }
    }

    // Two different middle pixels: the picture stays.
    std::vector<uint8_t> px(4 * 3 * 4, 255);
    px[(1 * 4 + 1) * 4] = 0;
    Sprite mixed(4, 3, std::move(px), SpriteBorder{1, 1, 1, 1});
    EXPECT_FALSE(mixed.plainMiddle());
    EXPECT_EQ(framed(kRed)->plainMiddle(), kRed);
}

}  // namespace
}  // namespace rexo
