// Canvas scaling, rectangles and anchors, world positions in canvas units, and text layout.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace rexo {
namespace {

using ui::Place;

// The world w, the canvas root and system() used by these tests come from UiFixture.
class LayoutTest : public ::testing::Test, public testing::UiFixture {};

// The scale is the geometric mean of the width and height ratios to 1280 x 720, and the canvas
// size is the window divided by it. For 2560 x 720 the ratios are 2 and 1, so the scale is sqrt(2)
// and the canvas about 1810 x 509 units.
TEST_F(LayoutTest, CanvasScalesTheReferenceSizeToTheWindow) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    } cases[] = {
        {1280, 720, 1, {1280, 720}},
        {1920, 1080, 1.5f, {1280, 720}},
        {640, 360, 0.5f, {1280, 720}},
        {2560, 720, std::sqrt(2.0f), {2560 / std::sqrt(2.0f), 720 / std::sqrt(2.0f)}},
    };
    Canvas& c = *root->gameObject().getComponent<Canvas>();
    for (const Case& k : cases) {
        w->subsystem<Screen>().setSize(k.w, k.h);
        EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-4) << k.w << "x" << k.h;
        EXPECT_NEAR(c.size().x, k.size.x, 1e-2);
        EXPECT_NEAR(c.size().y, k.size.y, 1e-2);
    }
    // The size is this world's: another world still draws at its own.
    testing::TestWorld other;
    // w still has the size of the last case, while the new world has its default.
    EXPECT_EQ(other->subsystem<Screen>().width(), 1280);
    EXPECT_EQ(w->subsystem<Screen>().width(), 2560);
}

TEST_F(LayoutTest, AnchoredElementsFollowTheWindow) {
    UiRect& corner =
        *ui::element(*root, "TopRight", Place::at({1, 1}, {-20, -20}, {100, 50})).getComponent<UiRect>();
    // Margins of 10 on every side take 20 off each dimension: 1280 x 720 becomes 1260 x 700.
    UiRect& full = *ui::element(*root, "Full", Place::fill({10, 10}, {10, 10})).getComponent<UiRect>();
    w.step();
    EXPECT_EQ(corner.transform().position(), Vec3(1260, 700, 0));  // pivot at its top-right corner
    EXPECT_EQ(full.size(), Vec2(1260, 700));
    w->subsystem<Screen>().setSize(1920, 720);  // wider: the canvas grows to 1567.7 x 587.9 units
    w.step();
    Vec2 canvas = root->gameObject().getComponent<Canvas>()->size();
    // The corner keeps its 20 unit distance from the canvas edge, so its world position moves
    // while its anchored position stays (-20, -20).
    EXPECT_NEAR(corner.transform().position().x, canvas.x - 20, 1e-3);
    EXPECT_NEAR(corner.transform().position().y, canvas.y - 20, 1e-3);
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-20, -20));
    EXPECT_NEAR(full.size().x, canvas.x - 20, 1e-3);
}

TEST_F(LayoutTest, WorldPositionsAreCanvasUnitsAndDrawingFollowsTheTransform) {
    w->subsystem<Screen>().setSize(1920, 1080);  // 1.5 pixels per unit
    w.step();
    Image& img = ui::image(*root, "Panel", Place::centre({}, {100, 100}));
    const UiMesh& before = system().buildMesh();
    // The mesh comes back by reference, so the value needed later is copied out before the next
    // build.
    Vec2 first = before.vertices().at(0).position;
    EXPECT_EQ(img.transform().position(), Vec3(640, 360, 0));
    // An entry animation's start point: 500 units up, 1000 to the right.
    img.transform().setPosition(img.transform().position() + Vec3{1000, 500, 0});
    Vec2 moved = system().buildMesh().vertices().at(0).position;
    // Transforms hold canvas units and vertices hold pixels: 1000 units at 1.5 pixels each are
    // 1500, and 500 are 750.
    EXPECT_NEAR(moved.x - first.x, 1500, 1e-2);
    EXPECT_NEAR(moved.y - first.y, 750, 1e-2);
    img.transform().setLocalScale({2, 2, 1});
    const UiMesh& scaled = system().buildMesh();
    // The centre is now at x 640 + 1000 = 1640, and scale 2 makes the half width 100 units, so the
    // left edge is at 1540 units, or 2310 pixels.
    EXPECT_NEAR(scaled.vertices().at(0).position.x, (1640 - 100) * 1.5f, 1e-2);
}

TEST_F(LayoutTest, PageAlphaFadesEverythingUnderIt) {
    PageGroup& page = ui::page(*root, "Page");
    Image& img = ui::image(page.transform(), "Img", Place::centre({}, {10, 10}), {"", Color{1, 1, 1, 0.8f}});
    Fadable& fade = page;
    fade.setAlpha(0.5f);
    // The image's own alpha times the page's: 0.8 * 0.5.
    EXPECT_NEAR(system().buildMesh().vertices().at(0).color.a, 0.4f, 1e-5);
    // Setting the alpha replaces the 0.8 given at creation instead of multiplying it, so the
    // result is 0.2 * 0.5 = 0.1.
    static_cast<Fadable&>(img).setAlpha(0.2f);
    EXPECT_NEAR(system().buildMesh().vertices().at(0).color.a, 0.1f, 1e-5);
    // At zero the page adds no vertices at all, rather than transparent ones.
    fade.setAlpha(0);
    EXPECT_TRUE(system().buildMesh().vertices().empty());
}

TEST(TextLayout, WrapsAtSpacesAndAligns) {
    Font& font = Font::get(FontStyle::Regular);
    ASSERT_TRUE(font.loaded());
    Rect box{{0, 0}, {300, 200}};
    StyledText words = plainText("one two three four five six seven eight");
    TextSettings s{32, TextAlign::UpperLeft, true, 1};
    TextLayout l = layoutText(font, words, s, box);
    EXPECT_GT(l.lineCount, 1);
    EXPECT_LE(l.extent.x, 300);
    // The padding is measured at the bake size, so it is scaled to the drawn size before it is
    // allowed for.
    float padding = Font::kPadding * s.size / Font::kBakeSize;  // the distance field reaches past the glyph
    for (const GlyphQuad& q : l.quads)
        EXPECT_GE(q.position.min.x, -padding - 0.01f) << "glyph left of the box";
    s.wrap = false;
    EXPECT_EQ(layoutText(font, words, s, box).lineCount, 1);
    // A newline at the end opens an empty third line.
    EXPECT_EQ(layoutText(font, plainText("a\nb\n"), s, box).lineCount, 3);

    StyledText one = plainText("Level");
    // Only x is compared, so the vertical part of each alignment does not matter here.
    auto leftOf = [&](TextAlign a) {
        TextSettings t{32, a, true, 1};
        return layoutText(font, one, t, box).quads.front().position.min.x;
    };
    float left = leftOf(TextAlign::MiddleLeft), centre = leftOf(TextAlign::MiddleCenter),
          right = leftOf(TextAlign::LowerRight);
    EXPECT_LT(left, centre);
    EXPECT_LT(centre, right);
    // Centring splits the free width evenly, which puts its left edge midway between the other
    // two.
    EXPECT_NEAR(centre - left, right - centre, 1e-3);
}

TEST(TextLayout, ALongWordIsBrokenAndSizeScalesTheGlyphs) {
    Font& font = Font::get(FontStyle::Bold);
    TextSettings s{40, TextAlign::UpperLeft, true, 1};
    // With no space to wrap at, the word itself has to be split to fit 120 units.
    TextLayout l = layoutText(font, plainText("Supercalifragilistic"), s, {{0, 0}, {120, 100}});
    EXPECT_GT(l.lineCount, 1);
    TextSettings big{80, TextAlign::UpperLeft, false, 1};
    TextLayout b = layoutText(font, plainText("W"), big, {{0, 0}, {120, 100}});
    TextLayout small =
        layoutText(font, plainText("W"), {40, TextAlign::UpperLeft, false, 1}, {{0, 0}, {120, 100}});
    // Wrapping is off for both, so only the size differs: 80 against 40 doubles the quad.
    EXPECT_NEAR(b.quads[0].position.size.x, small.quads[0].position.size.x * 2, 1e-3);
}

TEST(TextLayout, SpansColourTheirGlyphsAndOutlinesReachTheMesh) {
    Text t;
    t.text = "a<color=#FF0000FF>bc</color>d";
    t.color = Color{1, 1, 1, 0.5f};
    t.effect = TextEffect::Outline;
    UiMesh m;
    t.populate(m, {{0, 0}, {400, 100}});
    // Tags make no quads, so four letters give 24 vertices, six per letter: b starts at vertex 6
    // and d at 18.
    ASSERT_EQ(m.size(), 4u * 6u);
    EXPECT_EQ(m.vertices()[0].color, (Color{1, 1, 1, 0.5f}));
    // The span replaces the red, green and blue, but its full alpha is multiplied by the text's
    // 0.5.
    EXPECT_EQ(m.vertices()[6].color, (Color{1, 0, 0, 0.5f}));  // the span fades with the text
    EXPECT_EQ(m.vertices()[18].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_GT(m.vertices()[0].outlineWidth, 0);
    EXPECT_TRUE(m.draws()[0].field);
}

TEST(TextLayout, ADrawnTextFollowsLaterChangesToItsContentSizeAndBox) {
    Text t;
    t.text = "ab";
    t.align = TextAlign::UpperLeft;
    Rect box{{0, 0}, {400, 100}};
    // Captures box by reference, so a later change to it reaches the next draw. The vertices are
    // returned by value, as the mesh dies with the call.
    auto draw = [&] {
        UiMesh m;
        t.populate(m, box);
        return m.vertices();
    };
    Vec2 start = draw().at(0).position;
    EXPECT_EQ(draw().at(0).position, start);  // drawn again unchanged

    t.text = "abc";
    EXPECT_EQ(draw().size(), 3u * 6u);
    // The first two vertices of a quad differ in x by its width, which must double with the font
    // size.
    float width = draw()[1].position.x - draw()[0].position.x;
    t.fontSize *= 2;
    EXPECT_NEAR(draw()[1].position.x - draw()[0].position.x, width * 2, 1e-3);
    Vec2 before = draw()[0].position;
    // A rect stores its size apart from its minimum, so this moves the whole box 50 to the left
    // without widening it.
    box.min = {-50, 0};
    EXPECT_NEAR(draw()[0].position.x, before.x - 50, 1e-3);
}

}  // namespace
}  // namespace rexo
