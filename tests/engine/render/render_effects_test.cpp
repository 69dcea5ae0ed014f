// Lines and particles on screen.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "gl_fixture.h"

using namespace rexo;
using namespace rexo::testing;

TEST_F(GlTest, LineRendererDrawsThroughItsPoints) {
    Camera& cam = camera();
    LineRenderer& line = w.make("route").addComponent<LineRenderer>();
    line.setPositions({{-3, -1, 10}, {0, 1, 10}, {3, -1, 10}});
    line.setWidth(0.3f);
    line.setColor(Color::green());
    render();
    // The middle of each segment and a point near the bend: at x = -0.3 the first segment, rising
    // 2 over 3, is at 1 - 0.2 = 0.8.
    for (Vec3 p : {Vec3{-1.5f, 0, 10}, Vec3{-0.3f, 0.8f, 10}, Vec3{1.5f, 0, 10}})
        EXPECT_TRUE(pixelAt(cam.worldToScreenPoint(p)).near(kGreen, 70)) << p;
    // This point lies straight between the line's two ends, so a closed or filled shape would
    // colour it.
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0, -1, 10})), kBlack) << "nothing between the segments";
    EXPECT_EQ(renderer().stats().drawCalls, 1);

    line.setUseWorldSpace(false);  // the same points, now relative to the object
    line.transform().setPosition({0, 3, 0});
    render();
    // Moved up by 3, the second segment's middle goes from (1.5, 0) to (1.5, 3), and the old bend
    // at (0, 1) is left empty.
    EXPECT_TRUE(pixelAt(cam.worldToScreenPoint({1.5f, 3, 10})).near(kGreen, 70));
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0, 1, 10})), kBlack);
}

TEST_F(GlTest, ParticlesShowWhilePlayingAndAreGoneAfter) {
    camera();
    GameObject& fx = w.make("fx");
    fx.transform().setPosition({0, 0, 6});
    ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{0, 40}};
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    // Without speed the forty particles stay on the object, which stands in the middle of the
    // view.
    s.speedMin = s.speedMax = 0;
    s.sizeMin = s.sizeMax = 2;
    s.startColor = s.endColor = Color::red();
    s.softness = 0;
    auto& ps = fx.addComponent<ParticleSystem>(s);
    render();
    EXPECT_TRUE(pixel(kWidth / 2, kHeight / 2).near(kRed, 40)) << pixel(kWidth / 2, kHeight / 2);
    // Past both the 0.2 s cycle and the 0.5 s lifetime.
    w.runFor(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(countNear(kRed, 80), 0);
}
