// The GL debug context: the driver's error reports reach the log and the counter the render tests check.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/gl_debug.h"
#include "gl_fixture.h"

using namespace rexo;

TEST(GlDebug, ADriverErrorIsCounted) {
    if (!rexo::testing::haveGl()) GTEST_SKIP() << "no OpenGL context";
    uint64_t before = gl::debugErrorCount();
    glBindBuffer(GL_ARRAY_BUFFER, 0x7fffffff);  // a name never made: an error in a core context
    EXPECT_EQ(gl::debugErrorCount(), before + 1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    EXPECT_EQ(gl::debugErrorCount(), before + 1);
}
