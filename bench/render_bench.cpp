// Frames per second of the renderer at 1280x720 with 5,000 static props and 200 moving objects in view,
// under whatever GL the machine has (Mesa's software renderer on a machine without a GPU).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"

namespace {

using namespace rexo;

// Drives round a circle, like a unit patrolling a block.
class Circler : public Behaviour {
  public:
    Circler(Vec3 center, float radius, float phase) : center_(center), radius_(radius), phase_(phase) {}

  protected:
    void Update() override {
        // The phase is in radians: 0.8 a second makes a full circle in about 7.9 seconds, and at
        // the radius of 4 used below a speed of 3.2 units a second.
        phase_ += world().clock().deltaTime() * 0.8f;
        Vec3 p = center_ + Vec3{std::cos(phase_), 0, std::sin(phase_)} * radius_;
        // The yaw is the phase negated, so the unit turns with its path. At phase 0 it is on the
        // +x side moving towards +z with yaw 0; a quarter circle later it is on the +z side moving
        // towards -x with yaw -90.
        transform().setPositionAndRotation(p, Quat::euler(0, -phase_ * mathf::kRad2Deg, 0));
    }

  private:
    Vec3 center_;
    float radius_, phase_;
};

std::vector<std::shared_ptr<Mesh>> propMeshes() {
    using namespace meshkit;
    std::vector<std::shared_ptr<Mesh>> m;
    // The walls end at height 4, where the roof starts (4.6 less half of 1.2). Its two wedges are
    // 1.7 deep and sit 0.85 either side of the middle, the second turned by 180 degrees, so they
    // meet in a ridge.
    m.push_back(Mesh::create(Builder()
                                 .add(box({3, 4, 3}, Color::rgb8(230, 190, 140)), {0, 2, 0})
                                 .add(wedge({3.4f, 1.2f, 1.7f}, Color::rgb8(160, 70, 55)), {0, 4.6f, 0.85f})
                                 .add(wedge({3.4f, 1.2f, 1.7f}, Color::rgb8(160, 70, 55)), {0, 4.6f, -0.85f},
                                      Quat::euler(0, 180, 0))
                                 .build()));  // house
    // The trunk ends at 1.4 and the crown starts at 1.1, so the two overlap and leave no gap.
    m.push_back(Mesh::create(Builder()
                                 .add(cylinder(0.15f, 1.4f, Color::rgb8(110, 78, 50), 6), {0, 0.7f, 0})
                                 .add(sphere(0.9f, Color::rgb8(70, 140, 60), 4, 7), {0, 2, 0})
                                 .build()));  // tree
    m.push_back(Mesh::create(Builder()
                                 .add(cylinder(0.08f, 3, Color::rgb8(60, 60, 70), 6), {0, 1.5f, 0})
                                 .add(sphere(0.25f, Color::rgb8(255, 240, 180), 3, 6), {0, 3.1f, 0})
                                 .build()));                                                       // lamp
    m.push_back(Mesh::create(roundedBox({1.8f, 1.2f, 3.8f}, 0.3f, Color::rgb8(200, 60, 50), 1)));  // car
    m.push_back(Mesh::create(Builder()
                                 .add(box({1.6f, 0.1f, 0.5f}, Color::rgb8(140, 100, 60)), {0, 0.45f, 0})
                                 .add(box({1.6f, 0.5f, 0.1f}, Color::rgb8(140, 100, 60)), {0, 0.75f, 0.25f})
                                 .build()));  // bench
    return m;
}

struct City {
    World world;
    int triangles = 0;

    City(int props, int movers) {
        // An in-memory store keeps preferences saved on the machine out of the measurement.
        Prefs::install(std::make_unique<MemoryStore>());
        World::BuildScope scope(world);
        // The farthest corner of the ground is about 470 units from the camera, well within both
        // the fog's end and the far plane of 1000 set below.
        world.subsystem<Renderer>().settings().fogEnd = 900;
        GameObject& sun = world.createObject("sun");
        sun.transform().setRotation(Quat::euler(50, -35, 0));
        sun.addComponent<Light>();
        GameObject& cam = world.createObject("camera");
        cam.transform().setPosition({0, 170, -190});
        cam.transform().lookAt({0, 0, 10});
        cam.addComponent<Camera>().setClipPlanes(1, 1000);

        auto ground = Mesh::create(meshkit::box({400, 1, 400}, Color::rgb8(120, 160, 90)));
        world.createObject("ground").addComponent<MeshRenderer>(ground).transform().setPosition(
            {0, -0.5f, 0});
        auto meshes = propMeshes();
        // The smallest square grid that holds all the props: 5,000 need 71 a side, which makes the
        // spacing about 3.9 units.
        int side = static_cast<int>(std::ceil(std::sqrt(props)));
        float spacing = 280.0f / side;
        for (int i = 0; i < props; ++i) {
            GameObject& go = world.createObject("prop");
            // Taking off half the side centres the grid: columns 0 to 70 become -35 to 35, or
            // about 138 units each way, inside the ground's 200.
            go.transform().setPositionAndRotation(
                {(i % side - side / 2) * spacing, 0, (i / side - side / 2) * spacing},
                Quat::euler(0, (i * 37) % 360, 0));
            // The props share five meshes, so 5,000 of them use each mesh 1,000 times.
            auto& r = go.addComponent<MeshRenderer>(meshes[i % meshes.size()]);
            // Seven tints against five meshes: the two numbers have no common factor, so every
            // mesh turns up in every tint.
            r.setColor(Color::lerp(Color::white(), Color::rgb8(255, 220, 200), (i % 7) / 7.0f));
        }
        auto unit = Mesh::create(meshkit::roundedBox({2, 1.5f, 3}, 0.3f, Color::rgb8(90, 110, 60), 1));
        for (int i = 0; i < movers; ++i) {
            GameObject& go = world.createObject("unit");
            // Twenty units to a row. Circles 8 units across fit the spacing of 13 by 26, so the
            // paths do not cross, and 0.75 is half the unit's height.
            Vec3 c{(i % 20 - 10) * 13.0f, 0.75f, (i / 20 - 5) * 26.0f};
            go.addComponent<MeshRenderer>(unit).setBlobShadow(true);
            // Steps of 0.7 radians start the units at different points of their circles.
            go.addComponent<Circler>(c, 4.0f, i * 0.7f);
        }
    }
};

// One hidden 1280x720 window for the program.
Window* window() {
    // Opened at the first call and kept to the end of the program, so the context outlives every
    // City. A failed open is kept as null as well, which callers must check. Width and height are
    // left at the defaults of WindowOptions.
    static std::unique_ptr<Window> w = [] {
        WindowOptions o;
        o.headless = true;
        return Window::open(o);
    }();
    return w.get();
}

void BM_RenderCity(benchmark::State& state) {
    if (!window()) {
        state.SkipWithError("no GL context");
        return;
    }
    // The level is set before the city is built, so that building and warm-up already run under
    // it.
    Quality::setLevel(static_cast<int>(state.range(0)));
    City city(5000, 200);
    city.world.frames(3);  // uploads and warm-up
    // Waits for the warm-up's drawing, which would otherwise be charged to the first timed frame.
    glFinish();
    for (auto _ : state) {
        city.world.frame(1.0f / 60.0f);
        glFinish();  // count the drawing, not just its submission
    }
    const RenderStats& s = city.world.subsystem<Renderer>().stats();
    // A rate counter is divided by the elapsed time, so the number of iterations comes out as
    // frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["meshes_drawn"] = s.instances;
    state.counters["triangles"] = s.triangles;
}
// Wall time is used because the wait in glFinish need not show up as CPU time of this thread.
BENCHMARK(BM_RenderCity)->ArgName("quality")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
