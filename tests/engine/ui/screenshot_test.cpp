// Renders a test canvas offscreen, writes it to ui_canvas.png (in the working folder) and checks pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_painter.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace rexo {
namespace {

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(const std::vector<uint8_t>& bottomUp, int width, Vec2 p) {
    size_t i = (static_cast<size_t>(p.y) * width + static_cast<size_t>(p.x)) * 4;
    return {bottomUp[i], bottomUp[i + 1], bottomUp[i + 2]};
}

// The test's own icons: a dot, a cross and a bar, painted white like the game's.
void addTestIcons() {
    using namespace shapes;
    const std::pair<const char*, Shape> icons[] = {
        {"test_dot", circle({32, 32}, 24)},
        {"test_cross", join(segment({12, 12}, {52, 52}, 6), segment({52, 12}, {12, 52}, 6))},
        {"test_bar", roundedBox({32, 32}, {26, 8}, 4)},
    };
    for (const auto& [name, shape] : icons)
        Sprites::add(name, [shape] {
            SpritePainter p(64, 64);
            p.fill(shape, Color::white());
            return p.sprite();
        });
}

// Returns the play button, which the test shows focused.
Button& buildTestCanvas() {
    using namespace ui;
    addTestIcons();
    Transform& root = canvas("TestCanvas").transform();
    image(root, "Shadow", Place::centre({6, -10}, {820, 560}), {"shadow"});
    Image& panel =
        image(root, "Panel", Place::centre({}, {800, 540}), {"panel", Color{0.16f, 0.2f, 0.32f, 0.95f}});
    Transform& p = panel.transform();
    text(p, "Title", Place::at({0.5f, 1}, {0, -60}, {760, 90}),
         {"REXOPOLIS", 72, FontStyle::Title, Color::rgb8(255, 210, 60), TextAlign::MiddleCenter, false,
          TextEffect::Outline, Color{0.35f, 0.12f, 0, 1}, 3});
    text(p, "Mission", Place::at({0.5f, 1}, {0, -150}, {700, 80}),
         {"Complete the Targets with in  <color=#FF0000FF> 01 : 10</color> minutes", 30, FontStyle::Bold,
          Color::white(), TextAlign::MiddleCenter, true, TextEffect::Shadow});
    image(p, "CoinIcon", Place::at({0, 1}, {70, -240}, {56, 56}), {"test_dot"});
    text(p, "Coins", Place::at({0, 1}, {190, -240}, {160, 56}),
         {"12,850", 36, FontStyle::Bold, Color::white(), TextAlign::MiddleLeft, false, TextEffect::Outline});
    Image& health = bar(p, "HealthBar", Place::at({0.5f, 1}, {130, -240}, {400, 40}),
                        {Color{0, 0, 0, 0.5f}, Color::rgb8(90, 220, 70), 0.5f});
    (void)health;
    Button& play = button(p, "MenuPlay", Place::at({0.5f, 0}, {-190, 90}, {320, 104}),
                          {"PLAY", "test_dot", Color::rgb8(76, 190, 60)});
    Button& off = button(p, "set_btn", Place::at({0.5f, 0}, {190, 90}, {320, 104}),
                         {"SETTINGS", "test_bar", Color::rgb8(40, 140, 240)});
    off.interactable = false;
    int i = 0;
    for (const char* name : {"test_dot", "test_cross", "test_bar", "circle", "ring", "pill"})
        image(root, name, Place::at({0, 1}, {50.0f + 70 * i++, -40}, {56, 56}), {name});
    joystick(root, "Stick", Place::at({0, 0}, {24, 24}, {200, 200}));
    controlButton(root, "FireBtn", Place::at({1, 0}, {-40, 40}, {150, 150}), {.icon = "test_cross"});
    return play;
}

// One offscreen window for the program, closed after all tests.
class WindowEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { window.reset(); }
    Window* get() {
        if (!tried)
            window = Window::open({.title = "ui test", .width = 1280, .height = 720, .headless = true});
        tried = true;
        return window.get();
    }
    std::unique_ptr<Window> window;
    bool tried = false;
};
auto* gWindow = static_cast<WindowEnvironment*>(::testing::AddGlobalTestEnvironment(new WindowEnvironment));

TEST(UiScreenshot, TestCanvasRendersOffscreen) {
    if (!gWindow->get()) GTEST_SKIP() << "no GL context here";
    testing::TestWorld w;
    w->subsystem<UiSystem>();
    w->subsystem<UiSystem>().setFocus(&buildTestCanvas());
    glClearColor(0.45f, 0.62f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    w.step();
    int width = w->subsystem<Screen>().width(), height = w->subsystem<Screen>().height();
    std::vector<uint8_t> px = readPixels(0, 0, 0, width, height);
    ASSERT_EQ(px.size(), static_cast<size_t>(width) * height * 4);
    ASSERT_TRUE(writePng("ui_canvas.png", width, height, px));

    // Canvas units are pixels at 1280 x 720. The health bar (400 x 40, top edge at y 390) is green on
    // its left half only.
    Pixel filled = pixelAt(px, width, {680, 370}), empty = pixelAt(px, width, {860, 370});
    EXPECT_GT(filled.g, 150);
    EXPECT_LT(filled.r, 150);
    EXPECT_LT(empty.g, 100);
    // The red span of the mission text (its box spans y 400..480): strongly red pixels there.
    int red = 0;
    for (int x = 300; x < 1000; ++x)
        for (int y = 425; y < 455; ++y) {
            Pixel q = pixelAt(px, width, {static_cast<float>(x), static_cast<float>(y)});
            red += q.r > 200 && q.g < 80 && q.b < 80;
        }
    EXPECT_GT(red, 30);
}

// A page's dim over the whole window is laid over the 3D view where that is drawn up from a smaller buffer
// (quality 0), and the interface leaves it out, veiling what it draws beneath it; the picture is the one the
// dim drawn as a panel gives (quality 1).
TEST(UiScreenshot, AWholeWindowDimIsLaidOverTheViewWithTheSameLook) {
    if (!gWindow->get()) GTEST_SKIP() << "no GL context here";
    testing::TestWorld w;
    auto& cam = w->createObject("Camera").addComponent<Camera>();
    cam.setClearFlags(Camera::Clear::SolidColor);
    const Color sky{0.2f, 0.6f, 0.9f, 1}, hud{1, 0.8f, 0, 0.5f}, dim{0.05f, 0.04f, 0.08f, 0.6f};
    cam.setBackgroundColor(sky);
    Transform& root = ui::canvas("Level").transform();
    using ui::Place;
    ui::image(root, "Hud", Place::at({0, 0}, {100, 100}, {200, 200}), {.color = hud});
    ui::image(root, "Dim", Place::fill(), {.color = dim});
    ui::image(root, "Panel", Place::at({0, 0}, {900, 100}, {200, 200}), {.color = Color::white()});
    auto over = [](Color top, Color under) {
        auto mix = [&](float t, float u) { return u * (1 - top.a) + t * top.a; };
        return Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
    };
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    const std::pair<Vec2, Color> expected[] = {
        {{600, 500}, over(dim, sky)}, {{200, 200}, over(dim, over(hud, sky))}, {{1000, 200}, Color::white()}};
    for (int level : {0, 1}) {
        Quality::setLevel(level);
        w.step();
        EXPECT_EQ(w->subsystem<Renderer>().veilLaid(), level == 0);
        std::vector<uint8_t> px = readPixels(0, 0, 0, 1280, 720);
        for (const auto& [at, colour] : expected) {
            Pixel p = pixelAt(px, 1280, at);
            EXPECT_NEAR(p.r, byte(colour.r), 2) << "level " << level << " at " << at.x << ", " << at.y;
            EXPECT_NEAR(p.g, byte(colour.g), 2) << "level " << level << " at " << at.x << ", " << at.y;
            EXPECT_NEAR(p.b, byte(colour.b), 2) << "level " << level << " at " << at.x << ", " << at.y;
        }
    }
    Quality::setLevel(1);
}

// Glyphs placed after the atlas was first sent join the texture at their own place, beside the earlier ones,
// and the rest of the atlas stays empty.
TEST(FontAtlas, GlyphsPlacedLaterJoinTheTextureBesideTheEarlierOnes) {
    if (!gWindow->get()) GTEST_SKIP() << "no GL context here";
    Font face("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!face.loaded()) GTEST_SKIP() << "no packaged font";
    std::vector<const Glyph*> placed{&face.glyph(U'A')};
    ASSERT_NE(face.texture(), nullptr);
    for (char32_t c : std::u32string_view(U"W@g")) placed.push_back(&face.glyph(c));
    const int size = Font::kAtlasSize;
    std::vector<uint8_t> atlas(static_cast<size_t>(size) * size);
    glBindTexture(GL_TEXTURE_2D, face.texture()->glId());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    std::vector<bool> covered(atlas.size());
    for (const Glyph* g : placed) {
        ASSERT_TRUE(g->hasBitmap);
        const int x0 = static_cast<int>(g->uv.min.x * size), y0 = static_cast<int>(g->uv.min.y * size);
        int inside = 0;
        for (int y = y0; y < y0 + static_cast<int>(g->size.y); ++y)
            for (int x = x0; x < x0 + static_cast<int>(g->size.x); ++x) {
                covered[static_cast<size_t>(y) * size + x] = true;
                inside += atlas[static_cast<size_t>(y) * size + x] >= 255 * Font::kEdgeValue;
            }
        EXPECT_GT(inside, 50) << "glyph at " << x0 << ", " << y0 << " is missing from the texture";
    }
    int stray = 0;
    for (size_t i = 0; i < atlas.size(); ++i) stray += !covered[i] && atlas[i] != 0;
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace rexo
