// Camera conversions between world, viewport and screen points; no GL needed.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, tol) << a << " vs " << b;
    EXPECT_NEAR(a.z, b.z, tol) << a << " vs " << b;
}

class CameraMath : public ::testing::Test {
  protected:
    // Each call adds another object to the same world, so cameras made earlier in a test stay
    // alive beside the new one.
    Camera& make(Vec3 pos, Quat rot) {
        GameObject& go = w.make("cam");
        go.transform().setPositionAndRotation(pos, rot);
        return go.addComponent<Camera>();
    }
    TestWorld w;
};

}  // namespace

TEST_F(CameraMath, ScreenCentreIsViewportHalfHalfForEveryKindOfCamera) {
    struct Case {
        Vec3 pos;
        Quat rot;
        bool ortho;
    } cases[] = {{{0, 0, 0}, {}, false},
                 {{10, 5, -3}, Quat::euler(30, 60, 0), false},
                 {{0, 800, 0}, Quat::euler(90, 0, 0), true},
                 {{-4, 2, 9}, Quat::euler(-10, 200, 5), true}};
    for (const Case& c : cases) {
        Camera& cam = make(c.pos, c.rot);
        cam.setOrthographic(c.ortho);
        // 25 units along the camera's own forward axis, whatever its pose, so the expected depth
        // is 25 in both projections.
        Vec3 ahead = c.pos + c.rot * Vec3::forward() * 25;
        expectNear(cam.worldToViewportPoint(ahead), {0.5f, 0.5f, 25});
        // Half of the 1280 x 720 screen; depth passes through unscaled.
        expectNear(cam.worldToScreenPoint(ahead), {640, 360, 25});
    }
}

TEST_F(CameraMath, RightAndUpMapToLargerViewportCoordinates) {
    Camera& cam = make({}, {});
    Vec3 right = cam.worldToViewportPoint({1, 0, 10}), up = cam.worldToViewportPoint({0, 1, 10});
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-5f);
    EXPECT_GT(up.y, 0.5f);
    EXPECT_LT(cam.worldToViewportPoint({0, 0, -10}).z, 0) << "behind the camera";
}

TEST_F(CameraMath, ViewportEdgesFollowFieldOfViewAndOrthographicSize) {
    Camera& cam = make({}, {});
    cam.setFieldOfView(90);  // tan 45 = 1: at depth 10 the top edge is 10 up
    EXPECT_NEAR(cam.worldToViewportPoint({0, 10, 10}).y, 1.0f, 1e-4f);
    // The half width is the half height times the aspect: 10 * 16 / 9 = 17.8 at depth 10.
    EXPECT_NEAR(cam.worldToViewportPoint({10 * 16.0f / 9.0f, 0, 10}).x, 1.0f, 1e-4f);
    cam.setOrthographic(true);
    // The orthographic size is half the view's height, so y runs from -300 to 300 and 150 maps to
    // (150 + 300) / 600 = 0.75. The two depths differ because depth must not matter here.
    cam.setOrthographicSize(300);
    EXPECT_NEAR(cam.worldToViewportPoint({0, -300, 50}).y, 0.0f, 1e-4f);
    EXPECT_NEAR(cam.worldToViewportPoint({0, 150, 5}).y, 0.75f, 1e-4f);
}

TEST_F(CameraMath, ViewportAndScreenPointsRoundTripThroughTheWorld) {
    for (bool ortho : {false, true}) {
        Camera& cam = make({3, 4, 5}, Quat::euler(20, -40, 0));
        cam.setOrthographic(ortho);
        // An off-centre rectangle makes the two conversions differ: viewport points are relative
        // to it, screen points to the whole target.
        cam.setRect({0.25f, 0.5f, 0.5f, 0.5f});
        for (Vec3 v : {Vec3{0.1f, 0.9f, 7}, Vec3{0.5f, 0.5f, 30}, Vec3{1, 0, 2}}) {
            expectNear(cam.worldToViewportPoint(cam.viewportToWorldPoint(v)), v);
            // For v = (0.1, 0.9, 7) this is pixel (130, 580) at depth 7. The rectangle starts at x
            // = 0.25 * 1280 = 320, so points outside it must survive the round trip too, without
            // clamping.
            Vec3 s{100 + v.x * 300, 400 + v.y * 200, v.z};
            expectNear(cam.worldToScreenPoint(cam.screenToWorldPoint(s)), s, 1e-2f);
        }
    }
}

TEST_F(CameraMath, ScreenPointRaysPassThroughWhatIsDrawnThere) {
    for (bool ortho : {false, true}) {
        Camera& cam = make({0, 10, -20}, Quat::euler(25, 10, 0));
        cam.setOrthographic(ortho);
        Vec3 target{2, 1, 6};
        Vec3 s = cam.worldToScreenPoint(target);
        Ray ray = cam.screenPointToRay({s.x, s.y});
        EXPECT_NEAR(ray.direction.length(), 1.0f, 1e-5f);
        Vec3 toTarget = target - ray.origin;
        // The dot product is the distance along the ray to the point nearest the target, which
        // holds only for a direction of unit length, hence the check above. If the ray passes
        // through the target, that point is the target.
        Vec3 closest = ray.point(Vec3::dot(toTarget, ray.direction));
        expectNear(closest, target, 1e-2f);
        // The ray starts on the near plane under the same pixel, not at the camera's position.
        expectNear(cam.worldToViewportPoint(ray.origin), {s.x / 1280, s.y / 720, cam.nearClip()}, 1e-3f);
    }
}

TEST_F(CameraMath, PixelRectAndAspectFollowTheRectangleAndTheTarget) {
    Camera& cam = make({}, {});
    cam.setRect({0.5f, 0, 0.5f, 0.5f});
    Camera::PixelRect p = cam.pixelRect();
    EXPECT_EQ(p.x, 640);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 360);
    // Half of 1280 by half of 720 is 640 x 360, so the aspect stays 16 / 9.
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
    // Across, 0.8 to 1.3 is cut at 1 and leaves 0.2; upwards, -1 to 2 is cut to 0 to 1.
    cam.setRect({0.8f, -1, 0.5f, 3});  // clipped to the target
    EXPECT_FLOAT_EQ(cam.rect().width, 0.2f);
    EXPECT_FLOAT_EQ(cam.rect().y, 0);
    EXPECT_FLOAT_EQ(cam.rect().height, 1);
}

TEST_F(CameraMath, LayerCullDistanceZeroMeansTheFarPlane) {
    Camera& cam = make({}, {});
    cam.setClipPlanes(0.3f, 500);
    std::array<float, 32> d{};
    d[8] = 200;
    d[9] = 900;
    cam.setLayerCullDistances(d);
    EXPECT_FLOAT_EQ(cam.cullDistance(8), 200);
    EXPECT_FLOAT_EQ(cam.cullDistance(9), 500) << "never beyond the far plane";
    EXPECT_FLOAT_EQ(cam.cullDistance(0), 500);
    // Layers run from 0 to 31, so 32 must be answered with false rather than used as a shift or
    // index.
    EXPECT_FALSE(cam.drawsLayer(32));
}

// Quality 0 draws a layer with a culling distance to three quarters of it; the camera's own figure stays.
TEST_F(CameraMath, QualityZeroDrawsLayersWithACullingDistanceNearer) {
    Camera& cam = make({}, {});
    cam.setClipPlanes(0.3f, 1000);
    std::array<float, 32> d{};
    d[8] = 200;
    cam.setLayerCullDistances(d);
    const struct {
        int level;
        float distance;
        bool seen;
    } cases[] = {{1, 190, true}, {1, 210, false}, {0, 140, true}, {0, 160, false}};
    // Level 1 cuts at 200 and level 0 at 200 * 0.75 = 150; each case lies 10 units to one side of
    // its cut.
    for (const auto& c : cases) {
        Quality::setLevel(c.level);
        CameraView view = CameraView::of(cam);
        EXPECT_EQ(view.sees(8, {0, 0, c.distance}, 1), c.seen) << "level " << c.level << " at " << c.distance;
        EXPECT_TRUE(view.sees(0, {0, 0, c.distance}, 1)) << "a layer without a distance";
        EXPECT_FLOAT_EQ(cam.cullDistance(8), 200);
    }
    // The level is shared by the whole program, so it is put back for the tests that follow.
    Quality::setLevel(1);
}

TEST_F(CameraMath, MainIsTheLiveCameraTaggedMainCamera) {
    // Holds only because each test starts with a fresh world that has no camera yet.
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first and left untagged, to show that neither creation order nor being the only enabled
    // camera makes a camera the main one.
    Camera& other = make({}, {});
    Camera& main = make({}, {});
    main.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}
