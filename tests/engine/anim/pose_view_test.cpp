#include "engine/anim/pose_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

constexpr int kLife = 10;

// A main camera at the origin looking along +z, 60 degrees high.
Camera& mainCamera(TestWorld& w) {
    GameObject& go = w.make("Camera");
    go.setTag("MainCamera");
    Camera& cam = go.addComponent<Camera>();
    cam.setFieldOfView(60);
    return cam;
}

// A map camera 100 units above the origin looking down on 160 units square.
Camera& mapCamera(TestWorld& w) {
    GameObject& go = w.make("Map");
    go.transform().setPosition({0, 100, 0});
    go.transform().setEulerAngles({90, 0, 0});
    Camera& cam = go.addComponent<Camera>();
    cam.setOrthographic(true);
    cam.setOrthographicSize(80);
    cam.setClipPlanes(1, 300);
    return cam;
}

TEST(PoseView, RateFallsWithDistanceAndStopsWhereNoCameraDraws) {
    TestWorld w;
    Camera& cam = mainCamera(w);
    std::array<float, Camera::kLayers> cull{};
    cull[kLife] = 100;
    cam.setLayerCullDistances(cull);
    PoseView view = PoseView::of(*w);
    struct Case {
        Vec3 p;
        int layer, every;
        const char* what;
    } cases[] = {
        {{0, 0, 20}, 0, 1, "near, ahead"},
        {{0, 0, 100}, 0, 2, "middle distance"},
        {{0, 0, 400}, 0, 4, "far"},
        {{0, 0, 1100}, 0, 0, "beyond the far plane"},
        {{0, 0, -40}, 0, 0, "behind"},
        {{0, 0, -5}, 0, 1, "behind but within a model's reach of the eye"},
        {{80, 0, 20}, 0, 0, "far off to the side"},
        {{30, 0, 40}, 0, 1, "inside the view's corner"},
        {{36, 0, 30}, 0, 1, "just outside the view, within a model's reach of it"},
        {{0, 0, 50}, kLife, 1, "within its layer's culling distance"},
        {{0, 0, 300}, kLife, 0, "beyond its layer's culling distance"},
    };
    for (const Case& c : cases) EXPECT_EQ(view.interval(c.layer, c.p), c.every) << c.what;

    cam.setCullingMask(~(1u << kLife));
    EXPECT_EQ(PoseView::of(*w).interval(kLife, {0, 0, 20}), 0) << "a layer the camera does not draw";
    mapCamera(w);
    view = PoseView::of(*w);
    EXPECT_EQ(view.interval(kLife, {0, 0, -40}), PoseView::kMapInterval) << "under the map camera only";
    EXPECT_EQ(view.interval(kLife, {300, 0, -40}), 0) << "beside the map";
    EXPECT_EQ(view.interval(0, {0, 0, 20}), 1) << "the nearest camera's rate";
    EXPECT_EQ(PoseView::of(std::vector<Camera*>{}).interval(0, {0, 0, -400}), 1) << "no camera: every pose";
}

// A walking model whose leg's z is the clip's phase; its footstep handler notes where the leg stands.
class PoseViewTest : public ::testing::Test {
  protected:
    struct Steps final : Behaviour {
        bool OnMessage(std::string_view name) override {
            if (name != "FootStep") return false;
            ++count;
            legAtStep = leg->localPosition().z;
            return true;
        }
        Transform* leg = nullptr;
        int count = 0;
        float legAtStep = -1;
    };

    PoseViewTest() {
        leg.transform().setLocalPosition({});
        steps.leg = &leg.transform();
        Clip walk{.length = 1, .loop = true};
        walk.move("Leg", [](float p) { return Vec3{0, 0, p}; });
        walk.event(0.9f, "FootStep");
        player.addClip("Walk", std::make_shared<const Clip>(std::move(walk)));
        player.play("Walk");
    }

    // The leg's z had the pose been written in every frame so far.
    float phase() const {
        double t = frames / 60.0;
        return static_cast<float>(t - std::floor(t));
    }
    float legZ() const { return leg.transform().localPosition().z; }
    void step(int n = 1) {
        w.step(n);
        frames += n;
    }

    TestWorld w;
    Camera& cam = mainCamera(w);
    GameObject& model = w.make("model");
    GameObject& leg = w.make("Leg", &model.transform());
    Steps& steps = model.addComponent<Steps>();
    ClipPlayer& player = model.addComponent<ClipPlayer>();
    int frames = 0;
};

// Seen, unseen, far and seen again: whether the frame writes the pose; events fire throughout.
TEST_F(PoseViewTest, PosesFollowTheViewWhileTimeAndEventsGoOn) {
    struct Phase {
        Vec3 at;
        int frames;
        int writes;  // frames of the phase whose pose was written
        const char* what;
    } phases[] = {
        {{0, 0, 20}, 8, 8, "seen, near"},
        {{0, 0, -50}, 20, 0, "behind the camera"},
        {{0, 0, 400}, 1, 1, "seen again, far: at once, whatever its turn"},
        {{0, 0, 400}, 8, 2, "far"},
        {{0, 0, 100}, 8, 4, "middle distance"},
    };
    for (const Phase& p : phases) {
        model.transform().setPosition(p.at);
        int writes = 0;
        for (int f = 0; f < p.frames; ++f) {
            step();
            writes += std::abs(legZ() - phase()) < 1e-4f;
        }
        EXPECT_EQ(writes, p.writes) << p.what;
    }
    EXPECT_EQ(steps.count, 0);
    model.transform().setPosition({0, 0, -50});
    step(30);
    EXPECT_EQ(steps.count, 1) << "an unseen model's events fire";
    EXPECT_NEAR(steps.legAtStep, 0.9f, 0.02f) << "and their handlers find the bones posed";
    EXPECT_GT(std::abs(legZ() - phase()), 0.1f);
    player.pose();
    EXPECT_NEAR(legZ(), phase(), 1e-4f) << "posed on demand";
}

// The camera turns in LateUpdate (a follow camera): what it now draws is posed before the frame is drawn.
TEST_F(PoseViewTest, ACameraTurnedAfterTheAnimationsStillFindsThePoseCurrent) {
    struct TurnAround final : Behaviour {
        void LateUpdate() override {
            if (now) transform().setEulerAngles({0, 180, 0});
        }
        bool now = false;
    };
    TurnAround& turn = cam.gameObject().addComponent<TurnAround>();
    model.transform().setPosition({0, 0, -50});
    step(20);
    ASSERT_GT(std::abs(legZ() - phase()), 0.1f);
    turn.now = true;
    step();
    EXPECT_NEAR(legZ(), phase(), 1e-4f);
}

// Stopped while unseen, the model keeps the pose it had reached, not an older one.
TEST_F(PoseViewTest, StoppingWritesThePoseReached) {
    model.transform().setPosition({0, 0, -50});
    step(20);
    const float reached = phase();
    player.setEnabled(false);
    step();
    EXPECT_NEAR(legZ(), reached, 1e-4f);
}

}  // namespace
}  // namespace rexo
