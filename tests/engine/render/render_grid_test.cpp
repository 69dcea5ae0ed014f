/*
 * Files a city of boxes in the renderer's grid and checks what a camera view collects from it
 * against a plain test of all renderers. The helper updates the grid before it collects, so a
 * change just made is filed when the view asks. One test also wants the result sorted by distance
 * with few renderers tested; the other makes one change at a time and counts how many renderers
 * were filed again.
 */
#include "engine/render/render_grid.h"

#include <gtest/gtest.h>

#include <functional>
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
            // Box i stands at column i % 30 and row i / 30, so number 31 is at (20, 0, 20) and
            // number 898 at (560, 0, 580). The second test picks its boxes by these numbers.
            go.transform().setPosition({(i % 30) * 20.0f, 0, (i / 30) * 20.0f});
            go.addComponent<MeshRenderer>(cube);
        }
        GameObject& eye = w.make("camera");
        eye.transform().setPositionAndRotation({-10, 5, -10}, Quat::euler(0, 30, 0));
        cam = &eye.addComponent<Camera>();
        // The city reaches 580 along both axes, so a far plane of 250 leaves much of it out of
        // view.
        cam->setClipPlanes(0.3f, 250);
    }
    const std::vector<MeshRenderer*>& all() { return w->subsystem<Renderer>().meshRenderers().items(); }
    RenderGrid& grid() { return w->subsystem<Renderer>().grid(); }
    // What a test of every renderer finds.
    std::set<MeshRenderer*> everyOneTested(const CameraView& view) {
        std::set<MeshRenderer*> seen;
        // Slow but simple: it asks the view about each renderer's bounding sphere, whose radius is
        // the length of the half extents, and skips renderers without a mesh.
        for (MeshRenderer* r : all())
            if (r->mesh() &&
                view.sees(r->gameObject().layer(), r->boundsCenter(), r->boundsExtents().length()))
                seen.insert(r);
        return seen;
    }
    std::vector<VisibleMesh> updateAndCollect(const CameraView& view) {
        grid().update();
        std::vector<VisibleMesh> visible;
        grid().collect(view, visible);
        return visible;
    }
    // Sorting is lost in a set, so the order is checked on the vector itself.
    static std::set<MeshRenderer*> found(const std::vector<VisibleMesh>& visible) {
        std::set<MeshRenderer*> s;
        for (const VisibleMesh& v : visible) s.insert(v.renderer);
        return s;
    }

    testing::TestWorld w;
    Camera* cam = nullptr;
};

TEST_F(RenderGridTest, FindsWhatATestOfEveryRendererFindsNearestFirstTestingFarFewer) {
    // All layers, then layers 0 and 2, then all layers with layer 1 cut off at 60. A distance of 0
    // sets no limit of its own.
    struct Case {
        uint32_t mask;
        std::array<float, Camera::kLayers> distances;
    } cases[] = {{~0u, {}}, {0b0101, {}}, {~0u, {0, 60}}};
    for (const Case& c : cases) {
        cam->setCullingMask(c.mask);
        cam->setLayerCullDistances(c.distances);
        CameraView view = CameraView::of(*cam);
        std::vector<VisibleMesh> visible = updateAndCollect(view);

        EXPECT_EQ(found(visible), everyOneTested(view));
        EXPECT_FALSE(visible.empty());
        EXPECT_TRUE(std::is_sorted(
            visible.begin(), visible.end(),
            [](const VisibleMesh& a, const VisibleMesh& b) { return a.distance < b.distance; }));
        // Fewer than 300 of the 900 boxes.
        EXPECT_LT(grid().lastTested(), all().size() / 3) << "the cells out of view are passed over";
    }
}

// From one frame to the next the grid files again only what changed, and finds each renderer where it is now.
TEST_F(RenderGridTest, FilesAgainOnlyWhatChangedAndFindsItWhereItIsNow) {
    // Layer 3 is hidden, so `near` starts out unseen and appears once it moves to layer 1.
    cam->setCullingMask(0b0111);
    CameraView view = CameraView::of(*cam);
    // The first update files the whole city. The one after the child has joined takes that in too,
    // so the counts below show nothing but the change just made.
    updateAndCollect(view);
    auto cube = all().front()->mesh();
    MeshRenderer* far = all()[898];  // at (560, 0, 580), beyond the far plane
    MeshRenderer* near = all()[31];  // at (20, 0, 20), layer 3: seen once on another layer
    GameObject& parent = w.make("parent");
    GameObject& child = w.make("child", &parent.transform());
    child.transform().setLocalPosition({500, 0, 500});
    child.addComponent<MeshRenderer>(cube);
    updateAndCollect(view);

    // The changes build on each other and must stay in this order: "enabled" undoes "disabled",
    // and `far` is destroyed last because earlier entries use it. Renderers that drop out count as
    // 0 filed, those that come back or move as 1.
    struct Change {
        const char* what;
        std::function<void()> apply;
        size_t filed;
    } changes[] = {
        {"nothing", [] {}, 0},
        {"moved into view",
         [&] {
             far->transform().setPosition({40, 0, 60});
         },
         1},
        {"moved with its parent",
         [&] {
             // The child lands at (-480 + 500, 0, -470 + 500) = (20, 0, 30). Its own local
             // position was not touched, so the grid has to notice a move made by its parent.
             parent.transform().setPosition({-480, 0, -470});
         },
         1},
        {"another layer", [&] { near->gameObject().setLayer(1); }, 1},
        {"no mesh", [&] { near->setMesh(nullptr); }, 0},
        {"its mesh again", [&] { near->setMesh(cube); }, 1},
        {"disabled", [&] { far->setEnabled(false); }, 0},
        {"enabled", [&] { far->setEnabled(true); }, 1},
        {"joined beyond the layout",
         [&] {
             // x = -15 is to the left of the city, whose first column stands at 0. It joins before
             // it is placed, yet the one update files it once.
             w.make("stray").addComponent<MeshRenderer>(cube).transform().setPosition({-15, 0, 40});
         },
         1},
        {"destroyed", [&] { w->destroyImmediate(far->gameObject()); }, 0},
    };
    for (const Change& c : changes) {
        c.apply();
        std::vector<VisibleMesh> visible = updateAndCollect(view);
        EXPECT_EQ(found(visible), everyOneTested(view)) << c.what;
        EXPECT_EQ(grid().lastFiled(), c.filed) << c.what;
    }
}

}  // namespace
}  // namespace rexo
