#pragma once
// What the passes need of one camera for one frame: its matrices, its frustum and its culling rules.
#include <array>
#include <cstdint>

#include "engine/math/mat4.h"
#include "engine/render/camera.h"

namespace rexo {

struct CameraView {
    Mat4 view, projection, viewProjection;
    Vec3 position, right, up, forward;
    Camera::PixelRect pixels;
    uint32_t cullingMask = 0;
    std::array<float, Camera::kLayers> cullDistance{};  // per layer; 0: only the far plane limits it
    bool orthographic = false;
    // Pixels per world unit: at unit distance for perspective, everywhere for orthographic views.
    float pixelsPerUnit = 1;

    static CameraView of(const Camera& camera);
    // An orthographic view with the camera's clip planes and culling rules, from another pose and size.
    static CameraView orthographicAt(const Camera& camera, Vec3 position, Quat rotation, float halfHeight,
                                     Camera::PixelRect pixels);
    // Layer mask, layer distance and frustum test of a bounding sphere.
    bool sees(int layer, Vec3 center, float radius) const;
    // The frustum test alone.
    bool seesSphere(Vec3 center, float radius) const;
    bool drawsLayer(int layer) const { return cullingMask >> layer & 1u; }
    // The same view drawn into a buffer of `scale` pixels per target pixel.
    void scalePixels(float scale);
    // How many pixels across a bounding sphere appears (infinite with the camera inside it).
    float pixelSize(Vec3 center, float radius) const;

  private:
    static CameraView make(const Camera& camera, const Mat4& view, const Mat4& projection, Vec3 position,
                           Quat rotation, Camera::PixelRect pixels, bool orthographic, float pixelsPerUnit);
    struct Plane {
        Vec3 normal;
        float d = 0;
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace rexo
