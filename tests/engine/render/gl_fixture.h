#pragma once
// Render tests: one hidden headless window (offscreen GL, a debug context) for the whole program, a fresh
// world per test, and helpers to build small scenes and read pixels back. A test fails when the driver
// reports a GL error during it. Without a GL context the tests skip.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace rexo::testing {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    bool near(Rgb o, int tolerance = 24) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& os, Rgb c) {
        return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};
inline constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

bool haveGl();

class GlTest : public ::testing::Test {
  public:
    static constexpr int kWidth = 160, kHeight = 120;

  protected:
    void SetUp() override;
    void TearDown() override;

    Renderer& renderer() { return w->subsystem<Renderer>(); }
    // A camera at pos looking along rot's +z, clearing to black.
    Camera& camera(Vec3 pos = {}, Quat rot = {});
    // A box drawn in flat colour (unlit), so pixels can be compared exactly.
    MeshRenderer& box(Vec3 pos, Color color, Vec3 size = Vec3::one(), int layer = 0);
    void render() { w.step(); }
    // Pixels of the window's frame buffer, from the bottom-left corner.
    Rgb pixel(int x, int y);
    Rgb pixelAt(Vec3 screenPoint) {
        return pixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
    int countNear(Rgb colour, int tolerance = 24);

    TestWorld w;

  private:
    uint64_t glErrorsBefore_ = 0;
};

}  // namespace rexo::testing
