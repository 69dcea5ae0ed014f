#include "engine/anim/pose_view.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace rexo {
namespace {

// Frames between writes for one camera's view; 0 when it does not draw the model.
int intervalIn(const CameraView& v, int layer, Vec3 p) {
    constexpr float r = PoseView::kModelRadius;
    if (!v.drawsLayer(layer)) return 0;
    float d = (p - v.position).length();
    // The renderer measures to each part's bounds, which lie within the model's reach of its origin.
    float limit = v.cullDistance[layer];
    if (limit > 0 && d > limit + r) return 0;
    if (!v.seesSphere(p, r)) return 0;
    if (v.orthographic) return PoseView::kMapInterval;
    return d <= PoseView::kNear ? 1 : d <= PoseView::kMiddle ? 2 : 4;
}

}  // namespace

PoseView PoseView::of(World& world, uint32_t layers) {
    Renderer* r = world.findSubsystem<Renderer>();
    return r ? of(r->cameras().items(), layers) : PoseView{};
}

PoseView PoseView::of(const std::vector<Camera*>& cameras, uint32_t layers) {
    PoseView v;
    for (const Camera* c : cameras)
        if (c->cullingMask() & layers) v.views_.push_back(CameraView::of(*c));
    v.everything_ = cameras.empty();
    return v;
}

int PoseView::interval(int layer, Vec3 p) const {
    if (everything_) return 1;
    if (layer < 0 || layer >= Camera::kLayers) return 0;
    int best = 0;
    for (const CameraView& v : views_) {
        int every = intervalIn(v, layer, p);
        if (every > 0 && (best == 0 || every < best)) best = every;
        if (best == 1) break;
    }
    return best;
}

}  // namespace rexo
