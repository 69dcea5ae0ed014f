#pragma once
// Facts about the machine for the menu's quality rule.
#include <string>

namespace rexo {

struct Device {
    static int processorCount();
    // Graphics memory in MB: what the GL driver reports through its memory extensions (NVX, ATI), else the
    // setting "device.graphics_memory_mb" (default 256: a driver that reports none, like Mesa's software
    // renderer, is taken for a small device). The driver is asked once, with a context current.
    static int graphicsMemoryMB();
    // The GL renderer's name, or "none" without GL.
    static std::string graphicsDeviceName();
};

}  // namespace rexo
