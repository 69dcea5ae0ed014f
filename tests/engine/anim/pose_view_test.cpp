#include "engine/anim/pose_view.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

// A main camera at the origin looking along +z, 60 degrees high, in a 16:9 view.
Camera& mainCamera(TestWorld& w) {
    GameObject& go = w.make("Camera");
    go.setTag("MainCamera");
    Camera& cam = go.addComponent<Camera>();
    cam.setFieldOfView(60);
    return cam;
}

// How many of 8 frames write the pose of a model at p.
int posesIn8Frames(const PoseView& view, Vec3 p) {
    int n = 0;
    for (uint32_t f = 0; f < 8; ++f) n += view.wants(p, f, 3);
    return n;
}

TEST(PoseView, RateFallsWithDistanceAndStopsOutOfView) {
    TestWorld w;
    PoseView view = PoseView::of(&mainCamera(w));
    struct Case {
        Vec3 p;
        int poses;
        const char* what;
    } cases[] = {
        {{0, 0, 20}, 8, "near, ahead"},
        {{0, 0, 100}, 4, "middle distance"},
        {{0, 0, 400}, 2, "far"},
        {{0, 0, -40}, 0, "behind"},
        {{0, 0, -5}, 8, "behind but within a model's reach of the eye"},
        {{80, 0, 20}, 0, "far off to the side"},
        {{30, 0, 40}, 8, "inside the wide view's corner"},
        {{36, 0, 30}, 8, "just outside the view, within a model's reach of it"},
    };
    for (const Case& c : cases) EXPECT_EQ(posesIn8Frames(view, c.p), c.poses) << c.what;
    EXPECT_EQ(posesIn8Frames(PoseView::of(nullptr), {0, 0, -400}), 8) << "no camera: every pose";
}

// A model out of view keeps its time and events; its pose comes back exact once it is seen.
TEST(PoseView, UnseenModelKeepsTimeAndEventsAndComesBackExact) {
    TestWorld w;
    Camera& cam = mainCamera(w);
    GameObject& model = w.make("model");
    model.transform().setPosition({0, 0, -50});
    GameObject& leg = w.make("Leg", &model.transform());
    struct Steps final : Behaviour {
        bool OnMessage(std::string_view name) override {
            count += name == "FootStep";
            return true;
        }
        int count = 0;
    };
    Steps& steps = model.addComponent<Steps>();
    Clip walk{.length = 1, .loop = true};
    walk.move("Leg", [](float p) { return Vec3{0, 0, p}; });
    walk.event(0.5f, "FootStep");
    ClipPlayer& player = model.addComponent<ClipPlayer>();
    player.addClip("Walk", std::make_shared<const Clip>(std::move(walk)));
    player.play("Walk");
    w.runFor(1.25f);
    EXPECT_EQ(steps.count, 1);
    EXPECT_EQ(leg.transform().localPosition().z, 0.0f) << "out of view: the pose is not written";
    cam.transform().setEulerAngles({0, 180, 0});
    w.step();
    EXPECT_NEAR(leg.transform().localPosition().z, 0.25f + 1 / 60.0f, 0.02f);
}

}  // namespace
}  // namespace rexo
