/*
 * Sets the sky, fog and ambient colours, adds the sun, and builds the far land as one mesh object.
 * The two public functions do not depend on each other: one overwrites the renderer's settings,
 * the other takes its mesh from the cache by key.
 */
#include "game/scenes/SceneLook.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game {
namespace {

using namespace palette;
using rexo::Quat;
using rexo::Vec3;
namespace mk = rexo::meshkit;

rexo::MeshData surroundings() {
    mk::Builder b;
    // The ground lies at -0.05, just under anything modelled at y = 0, so the two surfaces do not
    // coincide.
    b.add(art::FlatRect(-1500, -1500, 1500, 1500, -0.05f, kGrass * 0.95f));
    // A ring of soft hills and, between them, a few far towers.
    for (int k = 0; k < 36; ++k) {
        // Sines of k vary the ring without random numbers, so the mesh is the same each time; r
        // stays within 680 to 840.
        float a = k * 10.0f * rexo::mathf::kDeg2Rad, r = 760.0f + 80.0f * std::sin(k * 1.7f);
        Vec3 at{std::sin(a) * r, 0, std::cos(a) * r};
        float h = 60.0f + 40.0f * std::sin(k * 2.3f + 1);
        b.add(art::Ellipsoid({140, h, 110}, k % 2 ? kLeavesDark : kLeaves, 4, 8), at,
              Quat::euler(0, k * 23.0f, 0));
        if (k % 3 == 0) {
            // A tower stands about half a step (0.09 of 0.17 radians) past its hill and 170
            // nearer. Heights for k = 0, 3, 6, 9 are 50, 125, 100, 75.
            Vec3 t{std::sin(a + 0.09f) * (r - 170), 0, std::cos(a + 0.09f) * (r - 170)};
            float th = 50.0f + 25.0f * (k % 4);
            b.add(mk::box({30, th, 30}, HouseWall(k) * 0.8f), t + Vec3{0, th * 0.5f, 0});
        }
    }
    return b.build();
}

}  // namespace

void LightTheCity(rexo::World& w) {
    rexo::RenderSettings& s = w.subsystem<rexo::Renderer>().settings();
    s.skyTop = rgb(96, 156, 222);
    s.skyHorizon = kSkyHorizon;
    s.skyBottom = rgb(170, 180, 150);
    s.fogColor = rgb(226, 214, 196);
    s.fogStart = 140;
    s.fogEnd = 620;
    s.ambientSky = rgb(172, 184, 206);
    s.ambientGround = rgb(120, 104, 84);
    s.shadowStrength = 0.45f;
    // A second call in the same world would add a second sun.
    rexo::GameObject& sun = w.createObject("Directional Light");
    sun.transform().setRotation(Quat::euler(48, -32, 0));
    auto& light = sun.addComponent<rexo::Light>();
    light.setColor(rgb(255, 238, 212));
    light.setIntensity(1.05f);
}

rexo::GameObject& BuildSurroundings(rexo::World& w) {
    rexo::GameObject& env = w.createObject("Environment");
    env.addComponent<rexo::MeshRenderer>(art::CachedMesh("world.surroundings", surroundings));
    return env;
}

}  // namespace game
