/*
 * Reports processor count, graphics memory and renderer name from SDL, the GL driver and the
 * settings.
 */
#include "engine/render/device.h"

#include <SDL2/SDL_cpuinfo.h>
#include <epoxy/gl.h>

#include <optional>

#include "engine/platform/settings.h"
#include "engine/render/gl_context.h"

namespace rexo {
namespace {

// Megabytes from the driver's memory extension, when it has one.
std::optional<int> driverMemoryMB() {
    if (!gl::currentContext()) return std::nullopt;
    GLint kb[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, kb);
        // Both extensions report kilobytes: 8388608 becomes 8192 MB.
        if (kb[0] > 0) return kb[0] / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // This query fills four integers, hence the array's size; the first is the free memory of
        // the texture pool, not the card's total.
        glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kb);
        if (kb[0] > 0) return kb[0] / 1024;
    }
    return std::nullopt;
}

}  // namespace

int Device::processorCount() {
    return SDL_GetCPUCount();
}

int Device::graphicsMemoryMB() {
    static std::optional<int> driver;
    static bool asked = false;
    // A call before any context exists uses the setting and leaves asked false, so a later call
    // can still query the driver.
    if (!asked && gl::currentContext()) {
        driver = driverMemoryMB();
        asked = true;
    }
    return driver ? *driver : Settings::global().getInt("device.graphics_memory_mb", 256);
}

std::string Device::graphicsDeviceName() {
    if (!gl::currentContext()) return "none";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}  // namespace rexo
