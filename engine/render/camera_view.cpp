/*
 * Takes a snapshot of a camera and answers visibility and size questions from it. of and
 * orthographicAt work out the matrices and the pixel scale for their kind of view, then both go
 * through make, which derives the axes, culling distances and frustum planes. The queries use only
 * these stored values, so a camera that has moved or changed needs a new view.
 */
#include "engine/render/camera_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/render/quality.h"

namespace rexo {

CameraView CameraView::of(const Camera& camera) {
    const Transform& t = camera.transform();
    Camera::PixelRect pixels = camera.pixelRect();
    float height = static_cast<float>(pixels.height);
    // With 1000 pixels of height, an orthographic half height of 5 gives 100 pixels per unit, and
    // a 90 degree perspective view gives 500 at distance 1.
    float perUnit = camera.orthographic()
                        ? height / (2 * camera.orthographicSize())
                        : height / (2 * std::tan(camera.fieldOfView() * 0.5f * mathf::kDeg2Rad));
    return make(camera, camera.worldToCameraMatrix(), camera.projectionMatrix(), t.position(), t.rotation(),
                pixels, camera.orthographic(), perUnit);
}

CameraView CameraView::orthographicAt(const Camera& camera, Vec3 position, Quat rotation, float halfHeight,
                                      Camera::PixelRect pixels) {
    float aspect = static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
    return make(camera, Mat4::trs(position, rotation, Vec3::one()).inverse(),
                Mat4::orthographic(halfHeight, aspect, camera.nearClip(), camera.farClip()), position,
                rotation, pixels, true, static_cast<float>(pixels.height) / (2 * halfHeight));
}

CameraView CameraView::make(const Camera& camera, const Mat4& view, const Mat4& projection, Vec3 position,
                            Quat rotation, Camera::PixelRect pixels, bool orthographic, float pixelsPerUnit) {
    CameraView v;
    v.view = view;
    v.projection = projection;
    v.viewProjection = v.projection * v.view;
    v.position = position;
    v.right = rotation * Vec3{1, 0, 0};
    v.up = rotation * Vec3{0, 1, 0};
    v.forward = rotation * Vec3{0, 0, 1};
    v.pixels = pixels;
    v.cullingMask = camera.cullingMask();
    v.orthographic = orthographic;
    v.pixelsPerUnit = pixelsPerUnit;
    const float nearer = Quality::layerDistanceScale();
    for (int i = 0; i < Camera::kLayers; ++i) {
        float d = camera.layerCullDistances()[i];
        // The quality scale changes only distances that are set: 400 at scale 0.5 becomes 200,
        // capped by the far plane. 0 stays 0 because sees reads it as no limit.
        v.cullDistance[i] = d > 0 ? std::min(d * nearer, camera.farClip()) : 0.0f;
    }
    // Frustum planes from the rows of the clip matrix (inside: dot(n, p) + d >= 0).
    const Mat4& m = v.viewProjection;
    // m is indexed by column first, so a row takes one element from each column.
    auto row = [&](int r) { return std::array<float, 4>{m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]}; };
    std::array<float, 4> r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto plane = [](std::array<float, 4> a, std::array<float, 4> b, float s) {
        Vec3 n{a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
        float d = a[3] + s * b[3];
        float len = n.length();
        // Dividing by the normal's length turns the plane equation into a distance in world units,
        // which seesSphere needs to compare it with a radius.
        return len > 0 ? Plane{n / len, d / len} : Plane{};
    };
    // In order: left, right, bottom, top, near, far. A point is inside the left plane when clip x
    // >= -w, that is row 3 plus row 0 gives at least 0; the right plane subtracts instead.
    v.planes_ = {plane(r3, r0, 1),  plane(r3, r0, -1), plane(r3, r1, 1),
                 plane(r3, r1, -1), plane(r3, r2, 1),  plane(r3, r2, -1)};
    return v;
}

void CameraView::scalePixels(float scale) {
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    // At scale 0.5 a 1280x720 view becomes 640x360. pixelsPerUnit shrinks with it so that
    // pixelSize counts the buffer's pixels; the frustum is untouched.
    pixels = {at(pixels.x), at(pixels.y), std::max(1, at(pixels.width)), std::max(1, at(pixels.height))};
    pixelsPerUnit *= scale;
}

float CameraView::pixelSize(Vec3 center, float radius) const {
    if (orthographic) return 2 * radius * pixelsPerUnit;
    // The straight-line distance is used, not the depth along forward, so the size does not change
    // when the camera only turns.
    float distance = (center - position).length();
    return distance <= radius ? std::numeric_limits<float>::infinity()
                              : 2 * radius * pixelsPerUnit / distance;
}

bool CameraView::sees(int layer, Vec3 center, float radius) const {
    // The range check comes first because drawsLayer shifts by the layer number, and a shift
    // outside 0..31 is undefined.
    if (layer < 0 || layer >= Camera::kLayers || !drawsLayer(layer)) return false;
    float limit = cullDistance[layer];
    if (limit > 0 && (center - position).sqrLength() > limit * limit) return false;
    return seesSphere(center, radius);
}

bool CameraView::seesSphere(Vec3 center, float radius) const {
    for (const Plane& p : planes_)
        if (Vec3::dot(p.normal, center) + p.d < -radius) return false;
    return true;
}

}  // namespace rexo
