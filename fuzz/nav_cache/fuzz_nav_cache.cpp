// Navigation cache files: loaded, then asked for its polygons and for nearest points across its bounds.
#include <cstdint>
#include <string_view>

#include "engine/nav/nav_mesh.h"
#include "engine/platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    auto mesh = rexo::NavMesh::fromBytes({reinterpret_cast<const char*>(data), size});
    if (!mesh) return 0;
    mesh->polygonCount();
    rexo::NavHit hit;
    for (float x = -40; x <= 40; x += 20)
        for (float z = -40; z <= 40; z += 20) mesh->samplePosition({x, 0, z}, 15, rexo::kAllNavAreas, hit);
    return 0;
}
