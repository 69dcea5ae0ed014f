#include "engine/render/render_grid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace rexo {
namespace {

// A city of 30 x 30 boxes 20 units apart on layers 0..3, seen by a camera at one corner.
class RenderGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto cube = Mesh::create(meshkit::box({4, 4, 4}, Color::white()));
        for (int i = 0; i < 30 * 30; ++i) {
            GameObject& go = w.make("box");
            go.setLayer(i % 4);
            go.transform().setPosition({(i % 30) * 20.0f, 0, (i / 30) * 20.0f});
            go.addComponent<MeshRenderer>(cube);
        }
        GameObject& eye = w.make("camera");
        eye.transform().setPositionAndRotation({-10, 5, -10}, Quat::euler(0, 30, 0));
        cam = &eye.addComponent<Camera>();
        cam->setClipPlanes(0.3f, 250);
    }
    const std::vector<MeshRenderer*>& all() { return w->subsystem<Renderer>().meshRenderers().items(); }
    // What a test of every renderer finds.
    std::set<MeshRenderer*> everyOneTested(const CameraView& view) {
        std::set<MeshRenderer*> seen;
        for (MeshRenderer* r : all())
            if (view.sees(r->gameObject().layer(), r->boundsCenter(), r->boundsExtents().length()))
                seen.insert(r);
        return seen;
    }

    testing::TestWorld w;
    Camera* cam = nullptr;
};

TEST_F(RenderGridTest, FindsWhatATestOfEveryRendererFindsNearestFirstTestingFarFewer) {
    struct Case {
        uint32_t mask;
        std::array<float, Camera::kLayers> distances;
    } cases[] = {{~0u, {}}, {0b0101, {}}, {~0u, {0, 60}}};
    for (const Case& c : cases) {
        cam->setCullingMask(c.mask);
        cam->setLayerCullDistances(c.distances);
        CameraView view = CameraView::of(*cam);
        RenderGrid grid;
        grid.rebuild(all());
        std::vector<VisibleMesh> visible;
        grid.collect(view, visible);

        std::set<MeshRenderer*> found;
        for (const VisibleMesh& v : visible) found.insert(v.renderer);
        EXPECT_EQ(found, everyOneTested(view));
        EXPECT_FALSE(found.empty());
        EXPECT_TRUE(std::is_sorted(
            visible.begin(), visible.end(),
            [](const VisibleMesh& a, const VisibleMesh& b) { return a.distance < b.distance; }));
        EXPECT_LT(grid.lastTested(), all().size() / 3) << "the cells out of view are passed over";
    }
}

TEST_F(RenderGridTest, MovedAndDisabledRenderersAreFoundWhereTheyAreNow) {
    MeshRenderer* far = all().back();  // at (580, 0, 580), beyond the far plane
    CameraView view = CameraView::of(*cam);
    RenderGrid grid;
    auto visible = [&] {
        grid.rebuild(all());
        std::vector<VisibleMesh> v;
        grid.collect(view, v);
        std::set<MeshRenderer*> s;
        for (const VisibleMesh& m : v) s.insert(m.renderer);
        return s;
    };
    EXPECT_FALSE(visible().count(far));
    far->transform().setPosition({40, 0, 60});
    EXPECT_TRUE(visible().count(far));
    far->setEnabled(false);
    EXPECT_FALSE(visible().count(far));
}

}  // namespace
}  // namespace rexo
