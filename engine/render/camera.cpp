/*
 * Registers enabled cameras with the renderer and converts between world, viewport and pixel
 * coordinates. Matrices and rectangles are computed on each call from the transform, the settings
 * and the target's size. pixelRect supplies the aspect ratio that the projection uses. World to
 * screen goes through the matrices, while the way back is worked out from the field of view or the
 * orthographic size, and rays build on that.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace rexo {

Camera* Camera::main() {
    World* w = World::currentOrNull();
    Renderer* r = w ? w->findSubsystem<Renderer>() : nullptr;
    if (!r) return nullptr;
    for (Camera* c : r->cameras().items())
        if (c->compareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    world().subsystem<Renderer>().cameras().add(*this);
}

void Camera::OnDisable() {
    // The renderer may be absent here, and then there is no list to leave.
    if (Renderer* r = world().findSubsystem<Renderer>()) r->cameras().remove(*this);
}

void Camera::setClipPlanes(float nearZ, float farZ) {
    near_ = std::max(nearZ, 1e-3f);
    // far_ is bounded by the near_ just stored, so the depth range never collapses: planes 5 and 2
    // become 5 and 5.001.
    far_ = std::max(farZ, near_ + 1e-3f);
}

float Camera::cullDistance(int layer) const {
    // A layer outside 0..31 counts as having no distance of its own.
    float d = layer >= 0 && layer < kLayers ? layerCull_[layer] : 0.0f;
    return d > 0 ? std::min(d, far_) : far_;
}

void Camera::setRect(Rect r) {
    // Clipped to the target, as a viewport cannot leave it.
    float x0 = mathf::clamp01(r.x), y0 = mathf::clamp01(r.y);
    // The edges are clamped, not the size: x -0.25 with width 1 covers 0 to 0.75 and so gets width
    // 0.75.
    float x1 = mathf::clamp01(r.x + r.width), y1 = mathf::clamp01(r.y + r.height);
    rect_ = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

int Camera::targetWidth() const {
    return target_ ? target_->width() : world().subsystem<Screen>().width();
}
int Camera::targetHeight() const {
    return target_ ? target_->height() : world().subsystem<Screen>().height();
}

Camera::PixelRect Camera::pixelRect() const {
    int w = targetWidth(), h = targetHeight();
    int x0 = static_cast<int>(std::lround(rect_.x * w)), y0 = static_cast<int>(std::lround(rect_.y * h));
    // Both edges are rounded and the width is their difference, so adjoining rectangles share an
    // edge. On a 101 pixel target the left half covers 0 to 51 and the right half 51 to 101.
    int x1 = static_cast<int>(std::lround((rect_.x + rect_.width) * w));
    int y1 = static_cast<int>(std::lround((rect_.y + rect_.height) * h));
    // At least one pixel remains, which keeps the divisions in aspect and screenToViewport
    // defined.
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

float Camera::aspect() const {
    PixelRect p = pixelRect();
    return static_cast<float>(p.width) / static_cast<float>(p.height);
}

Mat4 Camera::worldToCameraMatrix() const {
    Transform& t = transform();
    // Unit scale keeps the object's own scale out of the view.
    return Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projectionMatrix() const {
    return orthographic_ ? Mat4::orthographic(orthographicSize_, aspect(), near_, far_)
                         : Mat4::perspective(fieldOfView_, aspect(), near_, far_);
}

Camera::ViewportMapping Camera::viewportMapping() const {
    return {worldToCameraMatrix(), projectionMatrix(), orthographic_};
}

Vec3 Camera::ViewportMapping::operator()(Vec3 world) const {
    Vec3 v = worldToCamera.transformPoint(world);
    Vec3 ndc;
    if (orthographic) {
        ndc = projection.transformPoint(v);
    } else {
        float w = 1;
        ndc = projection.project(v, &w);
        // w is near zero for a point in the camera's own plane, which has no finite projection; it
        // is mapped to the viewport's centre.
        if (std::fabs(w) < 1e-12f) ndc = {0, 0, 0};
    }
    // x and y go from -1..1 to 0..1, while z is taken from camera space so that it stays a
    // distance in world units.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    return viewportMapping()(world);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    PixelRect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    float sx = viewport.x * 2 - 1, sy = viewport.y * 2 - 1;
    Vec3 local;
    if (orthographic_) {
        local = {sx * orthographicSize_ * aspect(), sy * orthographicSize_, viewport.z};
    } else {
        // t is half the view height at distance 1. With a 90 degree field of view t is 1, so the
        // top edge at distance 10 lies 10 units above the axis.
        float t = std::tan(fieldOfView_ * mathf::kDeg2Rad * 0.5f);
        local = {sx * t * aspect() * viewport.z, sy * t * viewport.z, viewport.z};
    }
    Transform& tr = transform();
    return tr.position() + tr.rotation() * local;
}

Vec2 Camera::screenToViewport(Vec2 screen) const {
    PixelRect p = pixelRect();
    return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 v = screenToViewport({screen.x, screen.y});
    return viewportToWorldPoint({v.x, v.y, screen.z});
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    Vec3 origin = viewportToWorldPoint({viewport.x, viewport.y, near_});
    // Orthographic rays are parallel. Perspective rays run from the camera's position through the
    // near-plane point, and as near_ is at least 0.001 the difference has a length to normalise.
    Vec3 dir = orthographic_ ? transform().forward() : (origin - transform().position()).normalized();
    return {origin, dir};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return viewportPointToRay(screenToViewport(screen));
}

}  // namespace rexo
