/*
 * Opens one headless window before the first test and closes it after the last; all render tests
 * draw into it. Each test checks that the window exists, sizes the screen to it and notes the
 * driver's error count, which must be unchanged at the end. In between, the helpers build a scene,
 * a step draws it, and pixels are read back for comparison.
 */
#include "gl_fixture.h"

#include "engine/render/gl_debug.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"

namespace rexo::testing {
namespace {

class GlEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        WindowOptions o;
        o.headless = true;
        o.width = GlTest::kWidth;
        o.height = GlTest::kHeight;
        o.debugContext = true;
        window = Window::open(o);
    }
    void TearDown() override { window.reset(); }
    std::unique_ptr<Window> window;
};

// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// object, so it is not freed here.
GlEnvironment* gEnv = static_cast<GlEnvironment*>(::testing::AddGlobalTestEnvironment(new GlEnvironment));

}  // namespace

bool haveGl() {
    // Meaningful only once the environment's SetUp has run; the window stays null when opening
    // failed.
    return gEnv->window != nullptr;
}

void GlTest::SetUp() {
    if (!haveGl()) GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen/EGL); render tests need one";
    w->subsystem<Screen>().setSize(kWidth, kHeight);
    Screen::setHasGraphics(true);
    // Fog would tint the flat colours that tests compare exactly.
    renderer().settings().fog = false;
    glErrorsBefore_ = gl::debugErrorCount();
}

void GlTest::TearDown() {
    EXPECT_EQ(gl::debugErrorCount(), glErrorsBefore_) << "the GL driver reported errors (see the log)";
}

Camera& GlTest::camera(Vec3 pos, Quat rot) {
    GameObject& go = w.make("camera");
    go.transform().setPositionAndRotation(pos, rot);
    Camera& c = go.addComponent<Camera>();
    c.setClearFlags(Camera::Clear::SolidColor);
    c.setBackgroundColor(Color::black());
    return c;
}

MeshRenderer& GlTest::box(Vec3 pos, Color color, Vec3 size, int layer) {
    // One unit mesh serves every box in every test; the size comes from the transform's scale.
    static std::shared_ptr<Mesh> unit = Mesh::create(meshkit::box(Vec3::one(), Color::white()));
    GameObject& go = w.make("box");
    go.setLayer(layer);
    go.transform().setPosition(pos);
    go.transform().setLocalScale(size);
    return go.addComponent<MeshRenderer>(unit, Material::create(color, true));
}

Rgb GlTest::pixel(int x, int y) {
    std::vector<uint8_t> p = readPixels(0, x, y, 1, 1);
    // A failed read gives -1, which equals no colour a real pixel can have.
    return p.empty() ? Rgb{-1, -1, -1} : Rgb{p[0], p[1], p[2]};
}

int GlTest::countNear(Rgb colour, int tolerance) {
    std::vector<uint8_t> p = readPixels(0, 0, 0, kWidth, kHeight);
    int n = 0;
    // Four bytes per pixel; an empty read skips the loop and counts 0.
    for (size_t i = 0; i + 3 < p.size(); i += 4)
        if (Rgb{p[i], p[i + 1], p[i + 2]}.near(colour, tolerance)) ++n;
    return n;
}

}  // namespace rexo::testing
