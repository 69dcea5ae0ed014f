#include "engine/anim/pose_view.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace rexo {

PoseView PoseView::of(const Camera* camera) {
    PoseView v;
    if (!camera || camera->orthographic()) return v;
    Camera::PixelRect px = camera->pixelRect();
    float aspect = px.height > 0 ? static_cast<float>(px.width) / px.height : 1.0f;
    float tanHalf = std::tan(camera->fieldOfView() * 0.5f * mathf::kDeg2Rad);
    float halfDiagonal = std::atan(tanHalf * std::sqrt(1 + aspect * aspect));
    v.everything_ = false;
    v.eye_ = camera->transform().position();
    v.forward_ = camera->transform().forward();
    v.cosReach_ = std::cos(halfDiagonal);
    v.sinReach_ = std::sin(halfDiagonal);
    return v;
}

bool PoseView::wants(Vec3 p, uint32_t frame, uint32_t turn) const {
    if (everything_) return true;
    Vec3 to = p - eye_;
    float d = to.length();
    if (d <= kModelRadius) return true;
    // In view when the angle off the axis is within the half diagonal plus the angle the model's reach
    // covers at its distance: cos(off) >= cos(a + b).
    float sinB = kModelRadius / d, cosB = std::sqrt(1 - sinB * sinB);
    float cosLimit = cosReach_ * cosB - sinReach_ * sinB;
    if (Vec3::dot(to, forward_) < cosLimit * d) return false;
    uint32_t every = d <= kNear ? 1 : d <= kMiddle ? 2 : 4;
    return (frame + turn) % every == 0;
}

}  // namespace rexo
