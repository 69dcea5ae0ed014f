/*
 * Builds a small city from code-made shapes. The mesh helpers join coloured meshkit primitives
 * into one Mesh each, and place turns a mesh and a pose into a world object with a MeshRenderer.
 * BuildDemoScene sets fog, sun and camera first, then lays out ground, roads, houses, trees and
 * skyline on ground level y 0. Houses, trees and roads share their meshes between objects.
 */
#include "app/demo_scene.h"

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using namespace rexo;

// Turns its object about +y, so the demo shows motion.
class Spinner : public Behaviour {
  protected:
    // Scaling by the frame's time makes the speed independent of the frame rate: 40 per second,
    // about 0.67 in a frame of 1/60 s.
    void Update() override { transform().rotate(Vec3::up(), 40 * world().clock().deltaTime()); }
};

std::shared_ptr<Mesh> houseMesh(Vec3 size, Color wall, Color roof) {
    meshkit::Builder b;
    b.add(meshkit::box(size, wall), {0, size.y * 0.5f, 0});
    // Two wedges, mirrored by the half turn, meet over the middle. With size.z 6 each is 3.2 deep
    // and centred 1.6 out, so it spans 0 to 3.2 and overhangs the wall at 3 by 0.2.
    b.add(meshkit::wedge({size.x + 0.4f, 1.6f, size.z * 0.5f + 0.2f}, roof),
          {0, size.y + 0.8f, -size.z * 0.25f - 0.1f}, Quat::euler(0, 180, 0));
    b.add(meshkit::wedge({size.x + 0.4f, 1.6f, size.z * 0.5f + 0.2f}, roof),
          {0, size.y + 0.8f, size.z * 0.25f + 0.1f});
    Color glass = Color::rgb8(60, 80, 105);
    // One strip of glass per storey on both z faces: a height of 3.5 gives rows at 1.2 and 2.8, a
    // height of 9.5 gives five. The strips stand slightly proud of the wall, so the two surfaces
    // never coincide.
    for (float y = 1.2f; y < size.y - 0.6f; y += 1.6f)
        for (float side : {-1.0f, 1.0f})
            b.add(meshkit::box({size.x * 0.8f, 0.7f, 0.05f}, glass), {0, y, side * (size.z * 0.5f + 0.02f)});
    return Mesh::create(b.build());
}

std::shared_ptr<Mesh> treeMesh() {
    meshkit::Builder b;
    b.add(meshkit::cylinder(0.18f, 1.6f, Color::rgb8(110, 78, 50), 6), {0, 0.8f, 0});
    b.add(meshkit::sphere(1.0f, Color::rgb8(70, 140, 60), 4, 7), {0, 2.2f, 0}, {}, {1, 1.2f, 1});
    return Mesh::create(b.build());
}

GameObject& place(World& w, const char* name, std::shared_ptr<Mesh> mesh, Vec3 at, float yaw = 0,
                  bool shadow = false) {
    GameObject& go = w.createObject(name);
    go.transform().setPositionAndRotation(at, Quat::euler(0, yaw, 0));
    go.addComponent<MeshRenderer>(std::move(mesh)).setBlobShadow(shadow);
    return go;
}

}  // namespace

void BuildDemoScene(World& w) {
    World::BuildScope scope(w);
    RenderSettings& s = w.subsystem<Renderer>().settings();
    s.fogStart = 40;
    s.fogEnd = 220;

    GameObject& sun = w.createObject("Sun");
    sun.transform().setRotation(Quat::euler(50, -35, 0));
    sun.addComponent<Light>();

    GameObject& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({-6, 13, -30});
    cam.transform().lookAt({2, 2, 8});
    cam.addComponent<Camera>().setFieldOfView(55);

    place(w, "Ground", Mesh::create(meshkit::box({600, 1, 600}, Color::rgb8(120, 160, 90))), {0, -0.5f, 0});
    auto road = Mesh::create(meshkit::box({8, 0.1f, 600}, Color::rgb8(70, 70, 75)));
    place(w, "Road", road, {0, 0.05f, 0});
    // Raised by 0.01 so that the tops of the two roads, at 0.10 and 0.11, do not flicker where
    // they cross.
    place(w, "Cross road", road, {0, 0.06f, 12}, 90);

    const Color walls[] = {Color::rgb8(232, 190, 140), Color::rgb8(214, 120, 90), Color::rgb8(240, 220, 180),
                           Color::rgb8(170, 190, 210)};
    const Color roofs[] = {Color::rgb8(160, 70, 55), Color::rgb8(90, 90, 100)};
    std::shared_ptr<Mesh> houses[4];
    for (int i = 0; i < 4; ++i) houses[i] = houseMesh({5, 3.5f + 2.0f * i, 6}, walls[i], roofs[i % 2]);
    auto tree = treeMesh();
    for (int row = 0; row < 14; ++row)
        for (float side : {-1.0f, 1.0f}) {
            float z = -18.0f + row * 9.0f + (side > 0 ? 3 : 0);
            // Drops row 3 on both sides, where z is 9 on the left and 12 on the right; the
            // neighbours at 0, 18, 3 and 21 stay.
            if (std::abs(z - 12) < 5) continue;  // leave the crossing free
            place(w, "House", houses[(row + (side > 0)) % 4], {side * 10, 0, z}, side > 0 ? -90 : 90);
            place(w, "Tree", tree, {side * 5.2f, 0, z + 4}, row * 37.0f, true);
        }
    // Each centre is at half the tower's height, 10 + 3i for 20 + 6i, which puts its foot on the
    // ground.
    for (int i = 0; i < 6; ++i)  // a far skyline, for the fog
        place(w, "Tower", Mesh::create(meshkit::box({12, 20.0f + 6 * i, 12}, walls[i % 4])),
              {-60.0f + 24 * i, 10.0f + 3 * i, 170.0f + 10 * (i % 2)});

    GameObject& crate =
        place(w, "Crate", Mesh::create(meshkit::roundedBox({2, 2, 2}, 0.3f, Color::rgb8(230, 170, 60))),
              {1.5f, 1.6f, 6}, 20, true);
    crate.addComponent<Spinner>();
    GameObject& smoke = w.createObject("Chimney smoke");
    smoke.transform().setPosition({10, 9, 15});
    smoke.addComponent<ParticleSystem>(ParticlePreset::Smoke);
}

}  // namespace app
