// Downloaded pictures (more-games and menu advertisement): the bytes come from addresses of the remote
// configuration.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    if (auto p = rexo::decodePicture({data, size}, &why, 512))
        if (p->rgba.size() != static_cast<size_t>(p->width) * p->height * 4) __builtin_trap();
    return 0;
}
