// Renders the menu's main page, the showroom with dinosaurs 0 and 7, and levels 1 and 15 from the level
// camera offscreen, writes them as PNG files into the working folder (look_*.png), and checks the pictures
// for what must be there: a sky above the ground, the interface, and showroom dinosaurs that differ.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/scene_fixture.h"

namespace game {
namespace {

class WindowEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { window.reset(); }
    rexo::Window* get() {
        if (!tried)
            window = rexo::Window::open({.title = "look", .width = 1280, .height = 720, .headless = true});
        tried = true;
        return window.get();
    }
    std::unique_ptr<rexo::Window> window;
    bool tried = false;
};
auto* gWindow = static_cast<WindowEnvironment*>(::testing::AddGlobalTestEnvironment(new WindowEnvironment));

struct Picture {
    std::vector<uint8_t> px;  // bottom-up RGBA
    int w = 0, h = 0;
    // Mean colour of a box given from the top-left corner in pixels.
    rexo::Vec3 mean(int x0, int y0, int x1, int y1) const {
        rexo::Vec3 sum;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                sum += rexo::Vec3{float(px[i]), float(px[i + 1]), float(px[i + 2])};
            }
        return sum / float((x1 - x0) * (y1 - y0));
    }
    // How much the box varies: the mean distance of its pixels from their mean colour.
    float spread(int x0, int y0, int x1, int y1) const {
        rexo::Vec3 m = mean(x0, y0, x1, y1);
        float d = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                d += (rexo::Vec3{float(px[i]), float(px[i + 1]), float(px[i + 2])} - m).length();
            }
        return d / float((x1 - x0) * (y1 - y0));
    }
};

class SceneLook : public testing::SceneTest, public ::testing::Test {
  protected:
    void SetUp() override {
        if (!gWindow->get()) GTEST_SKIP() << "no GL context here";
        w->subsystem<rexo::UiSystem>();
        static bool hooked = false;
        if (!hooked) {
            Hook<game::MenuScene>().add([](MenuScene& m) { menu() = m; });
            Hook<game::LevelScene>().add([](LevelScene& l) { level() = l; });
            hooked = true;
        }
    }
    static MenuScene& menu() {
        static MenuScene m;
        return m;
    }
    static LevelScene& level() {
        static LevelScene l;
        return l;
    }
    Picture shoot(const char* file) {
        w.step();
        Picture p{rexo::readPixels(0, 0, 0, 1280, 720), 1280, 720};
        EXPECT_TRUE(rexo::writePng(file, 1280, 720, p.px));
        return p;
    }
    void showroom(int dino) {
        MenuScene& m = menu();
        m.main.page->setActive(false);
        m.dinos.page->setActive(true);
        m.camUpgrade->setEnabled(true);
        for (int i = 0; i < 15; ++i) m.dinosaurs[static_cast<size_t>(i)]->setActive(i == dino);
        m.shutter->setFillAmount(0);
    }
    void playLevel(int number) {
        rexo::Prefs::SetInt("CurrentThemeLevelC", number);
        rexo::Prefs::SetInt("SelectedDinoG", number == 1 ? 0 : 7);
        w->scenes().loadNow(w->scenes().indexOf("Ingame_BK"));
        w.step(3);
        // The pages that open at the start cover the city; the level camera looks from the first place.
        LevelScene& s = level();
        for (const ObjectRef& page : {s.pages.preview, s.pages.help}) page->setActive(false);
        int dino = number == 1 ? 0 : 7;
        s.bodies[static_cast<size_t>(dino)].body->setActive(true);
        auto& place = s.bodies[static_cast<size_t>(dino)].camPos[0]->transform();
        s.levelCamera->transform().setPositionAndRotation(place.position(), place.rotation());
    }
};

TEST_F(SceneLook, MenuMainPageShowsTheStreetUnderTheSky) {
    w->scenes().loadNow(1);
    menu().shutter->setFillAmount(0);
    menu().main.page->setActive(true);
    w.step(2);
    Picture p = shoot("look_menu.png");
    rexo::Vec3 sky = p.mean(262, 4, 312, 30), road = p.mean(560, 690, 720, 715);
    EXPECT_GT(sky.z, sky.x);  // bluish sky
    EXPECT_GT(p.spread(0, 0, 1280, 720), 20);
    EXPECT_LT(road.length(), sky.length());
}

TEST_F(SceneLook, ShowroomShowsDistinctDinosaurs) {
    w->scenes().loadNow(1);
    showroom(0);
    Picture rex = shoot("look_showroom_0.png");
    showroom(7);
    Picture duck = shoot("look_showroom_7.png");
    // The stage's middle holds the dinosaur: coloured, and not the same one.
    rexo::Vec3 a = rex.mean(480, 150, 800, 450), b = duck.mean(480, 150, 800, 450);
    EXPECT_GT((a - b).length(), 12);
    EXPECT_GT(rex.spread(480, 150, 800, 450), 15);
}

TEST_F(SceneLook, LevelsOneAndFifteenShowTheCityFromTheLevelCamera) {
    for (int number : {1, 15}) {
        playLevel(number);
        Picture p = shoot(number == 1 ? "look_level_1.png" : "look_level_15.png");
        // The city fills the view: plenty of variation over the middle band, a sky strip at the top.
        EXPECT_GT(p.spread(0, 150, 1280, 400), 25) << number;
        rexo::Vec3 sky = p.mean(400, 2, 880, 8);
        EXPECT_GT(sky.x + sky.y + sky.z, 300) << number;
    }
}

}  // namespace
}  // namespace game
