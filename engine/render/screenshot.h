#pragma once
// Reading pixels back and writing PNG files (stb_image_write).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace rexo {

// RGBA8 pixels of a frame buffer region, rows from the bottom up (GL order). Empty without GL.
std::vector<uint8_t> readPixels(unsigned framebuffer, int x, int y, int width, int height);
// Writes RGBA8 rows given bottom-up as a top-down PNG with opaque alpha. False (logged) on failure.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& bottomUpRgba);
// The window's frame buffer (of the given drawable size) as drawn so far this frame (call before swapping).
bool saveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace rexo
