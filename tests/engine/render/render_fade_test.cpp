// Faded mesh renderers: see-through in the cameras that show fades, whole in the others.
#include <gtest/gtest.h>

#include "engine/render/mesh_kit.h"
#include "gl_fixture.h"

using namespace rexo;
using namespace rexo::testing;

// A green mesh in front of a red wall: what the centre pixel shows for each fade, with and without a camera
// that shows fades. The green mesh is two boxes one behind the other, so a pass that blended every surface
// would show more green than its fade.
TEST_F(GlTest, AFadedMeshShowsWhatStandsBehindItByItsFade) {
    static std::shared_ptr<Mesh> twoBoxes =
        Mesh::create(meshkit::Builder()
                         .add(meshkit::box(Vec3::one(), Color::white()))
                         .add(meshkit::box(Vec3::one(), Color::white()), {0, 0, 1.5f})
                         .build());
    struct Case {
        bool showsFades;
        float fade;
        Rgb centre;
    } cases[] = {
        {true, 1, kGreen}, {true, 0.5f, {128, 128, 0}}, {true, 0.25f, {191, 64, 0}},
        {true, 0, kRed},   {false, 0.5f, kGreen},       {false, 0, kGreen},
    };
    for (const Case& c : cases) {
        Camera& cam = camera();
        cam.setShowsFades(c.showsFades);
        MeshRenderer& wall = box({0, 0, 9}, Color::red(), {8, 8, 0.5f});
        GameObject& front = w.make("front");
        front.transform().setPosition({0, 0, 4});
        MeshRenderer& faded =
            front.addComponent<MeshRenderer>(twoBoxes, Material::create(Color::green(), true));
        faded.setFade(c.fade);
        render();
        EXPECT_TRUE(pixel(kWidth / 2, kHeight / 2).near(c.centre, 6))
            << "fade " << c.fade << (c.showsFades ? " shown" : " not shown") << ": "
            << pixel(kWidth / 2, kHeight / 2);
        EXPECT_EQ(pixel(2, 2), kBlack) << "the clear colour stays where nothing stands";
        w->destroyImmediate(cam.gameObject());
        w->destroyImmediate(wall.gameObject());
        w->destroyImmediate(front);
    }
}

// A faded mesh takes its place in the depth order: a nearer opaque box covers it, a farther one shows
// through it.
TEST_F(GlTest, AFadedMeshSitsInTheDepthOrderOfTheScene) {
    Camera& cam = camera();
    cam.setShowsFades(true);
    box({0, 0, 5}, Color::green(), {3, 3, 0.5f}).setFade(0.5f);
    box({0.8f, 0, 3}, Color::blue(), {0.4f, 0.4f, 0.4f});
    box({0, 0, 9}, Color::red(), {8, 8, 0.5f});
    render();
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0.8f, 0, 3})), kBlue);
    EXPECT_TRUE(pixelAt(cam.worldToScreenPoint({-0.8f, 0, 5})).near({128, 128, 0}, 6));
}
