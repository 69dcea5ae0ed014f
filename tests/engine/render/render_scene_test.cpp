// Small scenes drawn offscreen and checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/shadow_pass.h"
#include "engine/render/texture.h"
#include "gl_fixture.h"

using namespace rexo;
using namespace rexo::testing;

TEST_F(GlTest, BoxesLandWhereTheCameraProjectsThem) {
    Camera& cam = camera();
    box({0, 0, 5}, Color::red());
    box({2, 0, 5}, Color::green(), Vec3::one() * 0.5f);
    box({0, 1.5f, 5}, Color::blue(), Vec3::one() * 0.5f);
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed);
    Vec3 right = cam.worldToScreenPoint({2, 0, 5}), up = cam.worldToScreenPoint({0, 1.5f, 5});
    // The projected points are held against fixed parts of the window as well as the drawn pixels;
    // projection and drawing could agree with each other and both be mirrored.
    EXPECT_GT(right.x, kWidth * 0.6f) << "+x is on the right when looking along +z";
    EXPECT_GT(up.y, kHeight * 0.6f) << "+y is up";
    EXPECT_EQ(pixelAt(right), kGreen);
    EXPECT_EQ(pixelAt(up), kBlue);
    EXPECT_EQ(pixel(2, 2), kBlack);
    EXPECT_EQ(pixel(kWidth - 3, 2), kBlack);
}

// Quality 0 draws the 3D view at three quarters of the window's resolution and scales it up: the same
// things land in the same places, only softer.
TEST_F(GlTest, ALowerResolutionViewCoversTheSamePixels) {
    Camera& cam = camera();
    box({0, 0, 5}, Color::red());
    box({2, 0.8f, 5}, Color::green(), Vec3::one() * 0.5f);
    // Indexed by level. Level 1 goes first and gives the count that level 0 is measured against,
    // within 8 percent for the softer edges.
    int red[2] = {};
    for (int level : {1, 0}) {
        Quality::setLevel(level);
        render();
        EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed) << "level " << level;
        EXPECT_EQ(pixelAt(cam.worldToScreenPoint({2, 0.8f, 5})), kGreen) << "level " << level;
        EXPECT_EQ(pixel(2, 2), kBlack) << "level " << level;
        red[level] = countNear(kRed);
    }
    EXPECT_NEAR(red[0], red[1], red[1] * 0.08);
    // The level is shared by the whole program, so it is put back for the tests that follow.
    Quality::setLevel(1);
}

// A camera that sees nothing only clears (a loading screen): it draws straight into the window, at every
// quality, and a camera drawing into a texture beside it still draws.
TEST_F(GlTest, ACameraThatOnlyClearsFillsTheWindowAtEveryQuality) {
    Camera& cam = camera();
    cam.setCullingMask(0);
    cam.setClearFlags(Camera::Clear::SolidColor);
    cam.setBackgroundColor(Color::blue());
    // Stands in full view, so it would spoil the blue if the window's camera drew anything.
    box({0, 0, 5}, Color::red());
    Camera& map = camera();
    std::shared_ptr<Texture> picture = Texture::renderTarget(32, 32);
    map.setTargetTexture(picture);
    for (int level : {1, 0}) {
        Quality::setLevel(level);
        render();
        // Counts the whole window, so a strip left uncleared at the lower resolution would show.
        EXPECT_EQ(countNear(kBlue), kWidth * kHeight) << "level " << level;
        EXPECT_EQ(renderer().stats().cameras, 2) << "level " << level;
    }
    Quality::setLevel(1);
}

TEST_F(GlTest, ObjectsBehindTheCameraAreNotDrawn) {
    camera();
    box({0, 0, -5}, Color::red());
    render();
    // The whole window is counted, because a point behind the camera that was projected without
    // clipping would come out mirrored, not in its expected place.
    EXPECT_EQ(countNear(kRed), 0);
}

TEST_F(GlTest, CullingMaskHidesALayer) {
    Camera& cam = camera();
    box({0, 0, 5}, Color::red(), Vec3::one(), 9);
    // First all layers but 9, then layer 9 alone. The second picture shows that the box was there
    // to be hidden.
    cam.setCullingMask(~(1u << 9));
    render();
    EXPECT_EQ(countNear(kRed), 0);
    cam.setCullingMask(1u << 9);
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed);
}

TEST_F(GlTest, LayerCullDistanceHidesFarObjectsOfThatLayerOnly) {
    // Layers 8 to 11 are limited to 200, so the same layer is hidden at 250 and drawn at 150.
    // Layers 0 and 12 keep a distance of 0, which means no limit short of the far plane, and show
    // at 250 and 900.
    struct Case {
        int layer;
        float distance;
        bool drawn;
    } cases[] = {{8, 250, false}, {8, 150, true}, {0, 250, true}, {11, 199, true}, {12, 900, true}};
    for (const Case& c : cases) {
        Camera& cam = camera();
        cam.setClipPlanes(0.3f, 1000);
        std::array<float, 32> d{};
        for (int l : {8, 9, 10, 11}) d[l] = 200;
        cam.setLayerCullDistances(d);
        // The size grows with the distance (30 at 150, 50 at 250), so the box looks equally large
        // in each case and cannot go missing for being too small.
        MeshRenderer& target =
            box({0, 0, c.distance}, Color::red(), Vec3::one() * c.distance * 0.2f, c.layer);
        render();
        EXPECT_EQ(pixel(kWidth / 2, kHeight / 2) == kRed, c.drawn)
            << "layer " << c.layer << " at " << c.distance;
        // Both go before the next case, which makes its own camera and box.
        w->destroyImmediate(cam.gameObject());
        w->destroyImmediate(target.gameObject());
    }
}

TEST_F(GlTest, OrthographicSizeChangesWhatIsVisible) {
    Camera& cam = camera({0, 0, -10});
    cam.setOrthographic(true);
    box({0, 0, 0}, Color::red());
    box({5, 0, 0}, Color::green());
    cam.setOrthographicSize(2);  // half height 2, half width 2.67: the green box is outside
    render();
    int bigRed = countNear(kRed);
    EXPECT_EQ(countNear(kGreen), 0);
    // The view is 4 units high, so a unit is 30 of the 120 pixels and the box covers about 30 * 30
    // = 900.
    EXPECT_NEAR(bigRed, (kHeight / 4.0) * (kHeight / 4.0), bigRed * 0.15)
        << "1 unit is a quarter of the height";
    // Now 12 units high and 16 wide: a unit is 10 pixels, the red box about 100, and the green one
    // at x = 5 is inside the half width of 8.
    cam.setOrthographicSize(6);
    render();
    EXPECT_GT(countNear(kGreen), 0);
    EXPECT_NEAR(countNear(kRed), bigRed / 9.0, bigRed / 9.0 * 0.2)
        << "three times the size, a ninth of the area";
}

TEST_F(GlTest, ViewportRectsAndDepthOrderCompose) {
    Camera& full = camera({0, 0, 0});
    full.setBackgroundColor(Color::blue());
    Camera& right = camera({0, 0, 0});
    // The right half of the window. Nothing is placed in the scene, so the colours seen are the
    // cameras' own clears, and the higher depth is drawn later, on top.
    right.setRect({0.5f, 0, 0.5f, 1});
    right.setBackgroundColor(Color::green());
    full.setDepth(0);
    right.setDepth(1);
    render();
    EXPECT_EQ(pixel(10, kHeight / 2), kBlue);
    EXPECT_EQ(pixel(kWidth - 10, kHeight / 2), kGreen);
    right.setDepth(-1);  // drawn first, then covered
    render();
    EXPECT_EQ(pixel(kWidth - 10, kHeight / 2), kBlue);
}

TEST_F(GlTest, RenderersHideAndRecolour) {
    camera();
    MeshRenderer& r = box({0, 0, 5}, Color::red());
    render();
    ASSERT_EQ(pixel(kWidth / 2, kHeight / 2), kRed);
    r.setEnabled(false);
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kBlack) << "disabled renderer";
    r.setEnabled(true);
    // Pure green also shows that the box's red was in its old material and not in its tint, as a
    // red tint on green would give black.
    r.setMaterial(Material::create(Color::green(), true));
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kGreen) << "material swap";
    // Half of green's 255 is 127.5, hence 128 with a little room.
    r.setColor({0.5f, 0.5f, 0.5f, 1});
    render();
    EXPECT_TRUE(pixel(kWidth / 2, kHeight / 2).near({0, 128, 0}, 3)) << "tint multiplies the material";
    r.gameObject().setActive(false);
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kBlack) << "inactive object";
}

TEST_F(GlTest, MirroredObjectsKeepTheirFrontFaces) {
    camera();
    // A negative scale on one axis reverses the winding of the triangles, so faces turned to the
    // camera would be taken for back faces if that were not allowed for.
    box({0, 0, 5}, Color::red(), {-1, 1, 1});
    render();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed);
}

TEST_F(GlTest, CameraDrawsIntoItsRenderTarget) {
    auto target = Texture::renderTarget(32, 32);
    // Stops here if the target has no framebuffer, since the pixels are read from it below.
    ASSERT_TRUE(target->framebuffer());
    Camera& cam = camera();
    cam.setTargetTexture(target);
    box({0, 0, 5}, Color::red());
    render();
    // The middle of the 32 x 32 target, where a box straight ahead must be.
    std::vector<uint8_t> px = readPixels(target->framebuffer(), 16, 16, 1, 1);
    EXPECT_EQ((Rgb{px[0], px[1], px[2]}), kRed);
    EXPECT_EQ(countNear(kRed), 0) << "the screen is not drawn by a target camera";
    // The aspect follows the square target and not the wider window.
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

TEST_F(GlTest, CachedMapPictureFollowsAndTurnsWithTheCameraAndRedrawsOnlyWhenDue) {
    auto target = Texture::renderTarget(64, 64);
    ASSERT_TRUE(target->framebuffer());
    Camera& cam = camera({0, 50, 0}, Quat::euler(90, 0, 0));  // straight down, +z up the picture
    cam.setOrthographic(true);
    cam.setOrthographicSize(10);
    cam.setClipPlanes(1, 100);
    cam.setTargetTexture(target);
    cam.setClearFlags(Camera::Clear::SolidColor);
    cam.setBackgroundColor(Color::black());
    cam.setCachesPicture(true);
    box({5, 0, 0}, Color::red(), {2, 2, 2});
    // Projects with the camera as it stands at the time of the call, so the same world point can
    // be checked after the camera has moved or turned.
    auto at = [&](Vec3 world) {
        Vec3 p = cam.worldToScreenPoint(world);
        std::vector<uint8_t> px = readPixels(target->framebuffer(), int(p.x), int(p.y), 1, 1);
        return Rgb{px[0], px[1], px[2]};
    };
    render();
    EXPECT_EQ(at({5, 0, 0}), kRed);
    EXPECT_EQ(at({-5, 0, 0}), kBlack);
    // Kept as a base, since the tests below look at how far the counter moves and not at its
    // value.
    int drawn = renderer().pictureRedraws();
    // A small move and a quarter turn are shown from the cache, in the right place.
    cam.transform().setPositionAndRotation({2, 50, 1}, Quat::euler(90, 90, 0));
    // The box is now 3 units away in x and 1 in z from the middle of a view that reaches 10, so it
    // must still show although nothing is drawn anew.
    render();
    EXPECT_EQ(renderer().pictureRedraws(), drawn);
    EXPECT_EQ(at({5, 0, 0}), kRed);
    EXPECT_EQ(at({2, 0, 5}), kBlack);
    // Leaving the cached area or asking for it draws afresh.
    cam.transform().setPosition({40, 50, 0});
    // 40 units away from where the picture was taken, with a view that reaches 10, the cached
    // picture has nothing to show here.
    render();
    EXPECT_EQ(renderer().pictureRedraws(), drawn + 1);
    // The camera has not moved since the last picture, so the extra redraw can come only from this
    // request.
    cam.refreshPicture();
    render();
    EXPECT_EQ(renderer().pictureRedraws(), drawn + 2);
}

TEST_F(GlTest, RenderersSharingAMeshAndMaterialCostOneDrawCall) {
    camera({0, 0, -40});
    auto red = Material::create(Color::red(), true);
    auto cube = Mesh::create(meshkit::box(Vec3::one(), Color::white()));
    auto ball = Mesh::create(meshkit::sphere(0.5f, Color::white()));
    for (int i = 0; i < 400; ++i) {
        GameObject& go = w.make("prop");
        go.transform().setPosition({(i % 20) - 10.0f, (i / 20) - 10.0f, 0});
        // Odd numbers are cubes and even ones balls, 200 of each, which makes two draws. The tints
        // all differ, so a colour of its own must not take a renderer out of the shared draw.
        go.addComponent<MeshRenderer>(i % 2 ? cube : ball, red).setColor({1, i / 400.0f, 1, 1});
    }
    render();
    EXPECT_EQ(renderer().stats().drawCalls, 2);
    EXPECT_EQ(renderer().stats().instances, 400);
}

TEST_F(GlTest, AMeshDrawsOnlyTheWholeTrianglesItUploaded) {
    camera({0, 0, -5});
    MeshData data = meshkit::box(Vec3::one(), Color::white());
    // Counted before the extra indices go in and before the data is moved away.
    const int whole = static_cast<int>(data.triangleCount());
    // The first three form a triangle whose last corner is past the end of the vertices, the
    // fourth is left over. Neither may reach the GPU, so the count stays at the box's own 12
    // triangles.
    data.indices.insert(data.indices.end(), {0, 1, 9999, 0});  // a corner that does not exist, a stray index
    auto mesh = Mesh::create(std::move(data));
    w.make("box").addComponent<MeshRenderer>(mesh, Material::create(Color::red(), true));
    render();
    EXPECT_EQ(mesh->indexCount(), whole * 3);
    EXPECT_EQ(renderer().stats().triangles, whole);
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed);
}

TEST_F(GlTest, DetailedMeshesTurnIntoTheirBoxFarAwayAndSpecksAreLeftOut) {
    Quality::setLevel(1);
    // A rounded cube of size 2 spans about 360 / distance pixels of this 120-pixel-high view.
    struct Case {
        float distance;
        int triangles;
    };
    auto ball = Mesh::create(meshkit::roundedBox({2, 2, 2}, 0.2f, Color::white(), 2));
    const int full = ball->indexCount() / 3;
    // About 36 pixels across at 10 is drawn in full, 6 at 60 as a box of 12 triangles, and 0.6 at
    // 600 not at all.
    for (Case c : {Case{10, full}, Case{60, 12}, Case{600, 0}}) {
        Camera& cam = camera();
        cam.setClipPlanes(0.3f, 1000);
        auto& r = w.make("ball").addComponent<MeshRenderer>(ball, Material::create(Color::red(), true));
        r.transform().setPosition({0, 0, c.distance});
        render();
        EXPECT_EQ(renderer().stats().triangles, c.triangles) << "at " << c.distance;
        // The speck leaves no pixel to look at.
        if (c.triangles) {
            EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kRed) << "at " << c.distance;
        }
        w->destroyImmediate(cam.gameObject());
        w->destroyImmediate(r.gameObject());
    }
    EXPECT_EQ(Mesh::create(meshkit::box(Vec3::one(), Color::white()))->standIn(Mesh::Detail::Box), nullptr)
        << "a box is its own far stand-in";
    // An upright pole 4 high with an arm 2 long at its top. Its bounds are about 2.1 by 4.1 and
    // nearly all air, so a box in its place would look like a solid slab.
    MeshData post = meshkit::Builder()
                        .add(meshkit::cylinder(0.1f, 4, Color::white(), 12), {0, 2, 0})
                        .add(meshkit::cylinder(0.1f, 2, Color::white(), 12), {1, 4, 0}, Quat::euler(0, 0, 90))
                        .build();
    EXPECT_EQ(Mesh::create(post)->standIn(Mesh::Detail::Box), nullptr)
        << "a lamp post's arm spans an empty box";
}

TEST_F(GlTest, AHouseLosesItsThinPartsAtAMiddleDistanceAndIsABoxFarAway) {
    Quality::setLevel(1);
    // About 1800 / distance pixels across in this view: its thin parts under half a pixel beyond about 52,
    // the whole under 16 pixels beyond about 111.
    meshkit::Builder b;
    // The walls stand on y = 0 with their front at z = 4. The twelve panes below are 0.1 thick
    // around z = 4.03, so they stick out by 0.08 and are the thin parts meant here.
    b.add(meshkit::box({12, 9, 8}, Color::white()), {0, 4.5f, 0});
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k)
            b.add(meshkit::box({1.2f, 1.4f, 0.1f}, Color::blue()),
                  {-4.5f + 3.0f * k, 1.8f + row * 3.0f, 4.03f});
    auto house = Mesh::create(b.build());
    // In full the house has 13 boxes of 12 triangles, 156. The middle version keeps the 12 of the
    // walls and gives each of the 12 panes a flat 2, which makes 36.
    const int full = house->indexCount() / 3, coarse = 12 + 12 * 2;
    struct Case {
        float distance;
        int triangles;
    };
    // About 60 pixels across at 30, 22 at 80 and 4.5 at 400, one on each side of the two limits
    // above.
    for (Case c : {Case{30, full}, Case{80, coarse}, Case{400, 12}}) {
        Camera& cam = camera();
        cam.setClipPlanes(0.3f, 1000);
        auto& r = w.make("house").addComponent<MeshRenderer>(house, Material::create(Color::red(), true));
        // Lowered by half its height, so the house is centred on the line of sight.
        r.transform().setPosition({0, -4.5f, c.distance});
        render();
        EXPECT_EQ(renderer().stats().triangles, c.triangles) << "at " << c.distance;
        w->destroyImmediate(cam.gameObject());
        w->destroyImmediate(r.gameObject());
    }
}

TEST_F(GlTest, FogTakesDistantObjectsToTheFogColour) {
    RenderSettings& s = renderer().settings();
    s.fog = true;
    s.fogColor = Color::blue();
    s.fogStart = 10;
    s.fogEnd = 100;
    Camera& cam = camera();
    // Its front face is at 7, nearer than the fog's start at 10, so it keeps its pure colour.
    box({-3, 0, 8}, Color::red(), Vec3::one() * 2);
    // Its front face is at 200 - 30 = 170, past the fog's end at 100, so nothing of its red is
    // left. The size keeps it easy to hit from so far away.
    box({30, 0, 200}, Color::red(), Vec3::one() * 60);
    render();
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({-3, 0, 7})), kRed);
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({30, 0, 170})), kBlue);
}

TEST_F(GlTest, SkyGradientRunsFromHorizonToTop) {
    RenderSettings& s = renderer().settings();
    s.skyTop = Color::blue();
    s.skyHorizon = Color::white();
    s.skyBottom = Color::green();
    s.lightColor = Color::black();  // no sun glow
    Camera& cam = camera();
    cam.setClearFlags(Camera::Clear::Sky);
    // A wide angle, so the top and bottom rows look well away from the horizon, while the middle
    // row looks level at it.
    cam.setFieldOfView(120);
    render();
    // Rows count from the bottom, so kHeight - 1 is the top one.
    Rgb top = pixel(kWidth / 2, kHeight - 1), mid = pixel(kWidth / 2, kHeight / 2),
        low = pixel(kWidth / 2, 0);
    EXPECT_TRUE(mid.near({255, 255, 255})) << mid;
    EXPECT_GT(top.b, top.r + 60) << top;
    EXPECT_GT(low.g, low.r + 60) << low;
}

TEST_F(GlTest, LitFacesDifferByTheirAngleToTheLight) {
    Camera& cam = camera({3, 3, -3});
    cam.transform().lookAt({0, 0, 0});
    GameObject& sun = w.make("sun");
    // The light falls mostly down and a little towards +z. The top face meets it at a cosine of
    // about 0.96 and the front face at about 0.29, so the top must be clearly brighter.
    sun.transform().setRotation(Quat::lookRotation({0, -1, 0.3f}));
    sun.addComponent<Light>();
    GameObject& go = w.make("lit box");
    go.addComponent<MeshRenderer>(Mesh::create(meshkit::box({2, 2, 2}, Color::white())));
    render();
    // The middles of the two faces of a box of size 2, both turned towards the camera's corner.
    Rgb topFace = pixelAt(cam.worldToScreenPoint({0, 1, 0})),
        frontFace = pixelAt(cam.worldToScreenPoint({0, 0, -1}));
    EXPECT_GT(topFace.r, frontFace.r + 30) << topFace << " vs " << frontFace;
}

TEST_F(GlTest, BlobShadowsDarkenTheGroundAtQualityOne) {
    // Looking straight down; the near plane cuts the box away above y = 0.3, so the camera sees the ground
    // beneath it.
    Camera& cam = camera({0, 10, 0}, Quat::euler(90, 0, 0));
    cam.setClipPlanes(9.7f, 100);
    box({0, -0.5f, 0}, Color::white(), {40, 1, 40});  // ground top at y = 0
    box({0, 0.5f, 0}, Color::red()).setBlobShadow(true);
    for (int level : {1, 0}) {
        Quality::setLevel(level);
        render();
        // The corner pixel is open ground and shows that the darkening keeps to the box and is not
        // spread over the whole floor.
        Rgb under = pixel(kWidth / 2, kHeight / 2), far = pixel(5, 5);
        EXPECT_EQ(far, (Rgb{255, 255, 255}));
        if (level == 1)
            EXPECT_LT(under.r, 170) << "shadow under the box";
        else
            EXPECT_EQ(under, (Rgb{255, 255, 255})) << "no shadow at level 0";
    }
    // Level 0 was the last one drawn, so the level is set back for later tests.
    Quality::setLevel(1);
}

TEST_F(GlTest, BlobShadowsAreDrawnNearTheCameraOnly) {
    Quality::setLevel(1);
    // One height within the shadow distance and one 10 units past it, so the second case follows
    // the constant if that changes.
    for (float height : {100.0f, ShadowPass::kShadowDistance + 10}) {
        Camera& cam = camera({0, height, 0}, Quat::euler(90, 0, 0));
        // The near plane sits at y = 0.3 for both heights, which cuts off the block's top and
        // leaves the ground under it in sight.
        cam.setClipPlanes(height - 0.3f, height + 10);
        MeshRenderer& ground = box({0, -0.5f, 0}, Color::white(), {60, 1, 60});
        // 20 units wide, so that its shadow still covers the middle pixel from this high up.
        MeshRenderer& block = box({0, 0.5f, 0}, Color::red(), {20, 1, 20});
        block.setBlobShadow(true);
        render();
        Rgb under = pixel(kWidth / 2, kHeight / 2);
        if (height < ShadowPass::kShadowDistance)
            EXPECT_LT(under.r, 170) << "a shadow at " << height;
        else
            EXPECT_EQ(under, (Rgb{255, 255, 255})) << "no shadow at " << height;
        // The list needs one common type, hence the casts. Left in place, the first case's camera
        // and ground would be drawn along with the second's.
        for (Component* c : {static_cast<Component*>(&cam), static_cast<Component*>(&ground),
                             static_cast<Component*>(&block)})
            w->destroyImmediate(c->gameObject());
    }
}

TEST_F(GlTest, NoGraphicsDrawsNothingAndCountsNothing) {
    camera();
    box({0, 0, 5}, Color::red());
    Screen::setHasGraphics(false);
    render();
    // Switched back before the check, since the flag is shared with the tests that follow.
    Screen::setHasGraphics(true);
    EXPECT_EQ(renderer().stats().drawCalls, 0);
}
