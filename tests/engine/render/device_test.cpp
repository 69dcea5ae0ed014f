// Quality levels, device facts, full screen and screenshots.
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <filesystem>

#include "engine/platform/settings.h"
#include "engine/render/device.h"
#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/render/screenshot.h"
#include "gl_fixture.h"

using namespace rexo;
using namespace rexo::testing;

TEST(Quality, LevelsSwitchShadowsAndAntiAliasing) {
    Quality::setLevel(0);
    EXPECT_EQ(Quality::level(), 0);
    EXPECT_FALSE(Quality::blobShadows());
    EXPECT_EQ(Quality::msaaSamples(), 0);
    // With false the shadows change at once but the sample count stays at 0; the full call below
    // then has to raise it to 4, although the level is already 1.
    Quality::setLevel(1, false);  // cheap changes only
    EXPECT_TRUE(Quality::blobShadows());
    EXPECT_EQ(Quality::msaaSamples(), 0);
    Quality::setLevel(1);
    EXPECT_EQ(Quality::msaaSamples(), 4);
    Quality::setLevel(7);
    EXPECT_EQ(Quality::level(), 1) << "clamped";
    Quality::setLevel(-2);
    EXPECT_EQ(Quality::level(), 0);
    // Level 1 is what the other tests expect to find.
    Quality::setLevel(1);
}

TEST(Device, ReportsProcessorsAndGraphicsMemory) {
    EXPECT_GE(Device::processorCount(), 1);
    // Mesa's software renderer reports no memory extension, so the setting decides there.
    Settings::global().set("device.graphics_memory_mb", "261");
    int mb = Device::graphicsMemoryMB();
    // The device name is consulted only with a context; on other drivers the figure is unknown, so
    // just its sign is checked.
    if (haveGl() && Device::graphicsDeviceName().find("llvmpipe") != std::string::npos) {
        EXPECT_EQ(mb, 261);
    }
    EXPECT_GT(mb, 0);
    EXPECT_NE(Device::graphicsDeviceName(), "");
}

TEST(Display, FullScreenWishIsKeptWithoutAWindow) {
    bool before = Display::fullScreen();
    Display::setFullScreen(true);
    EXPECT_TRUE(Display::fullScreen());
    Display::setFullScreen(false);
    EXPECT_FALSE(Display::fullScreen());
    // The wish is global state, so the value found at the start is restored.
    Display::setFullScreen(before);
}

TEST_F(GlTest, ScreenshotWritesTheFrameTopRowFirst) {
    camera();
    // Centred at y = 2.5 and 5 high, the box has its lower edge at y = 0, on the camera's axis, so
    // red ends at mid-screen.
    box({0, 2.5f, 5}, Color::red(), {20, 5, 1});  // the upper half of the view
    render();
    auto file = std::filesystem::temp_directory_path() / "rexo_render_shot.png";
    ASSERT_TRUE(saveScreenshot(file, kWidth, kHeight));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels fixes the stride that the lookup below relies on, whatever the file
    // holds. The buffer belongs to stb and must go back through stbi_image_free.
    uint8_t* px = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    auto at = [&](int x, int y) {
        return Rgb{px[(y * width + x) * 4], px[(y * width + x) * 4 + 1], px[(y * width + x) * 4 + 2]};
    };
    // GL counts rows from the bottom and PNG from the top, so an unflipped image would swap these
    // two colours.
    EXPECT_EQ(at(kWidth / 2, 5), kRed) << "the image's first rows are the top of the screen";
    EXPECT_EQ(at(kWidth / 2, kHeight - 5), kBlack);
    EXPECT_EQ(px[3], 255);
    stbi_image_free(px);
    std::filesystem::remove(file);
    // A directory that does not exist must give false, not a crash.
    EXPECT_FALSE(saveScreenshot("/nonexistent-dir/shot.png", kWidth, kHeight));
}
