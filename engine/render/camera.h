#pragma once
// A camera draws the world from its transform (looking along its +z, +x to the right, y up) into the screen
// or a render target. Cameras draw in order of depth (render targets first); each clears its own viewport.
//
// Culling: an object is drawn when its layer is in the culling mask, its bounds touch the view volume, and
// the distance from the camera to its bounds centre is within its layer's culling distance (0 = up to the
// far plane). Fog applies to perspective cameras only, so orthographic map cameras high above the city
// stay clear.
//
// Coordinates: viewport points run 0..1 across the camera's rectangle from its bottom-left corner; screen
// points are pixels of the target from its bottom-left corner; z of both is the distance in front of the
// camera in world units (negative behind it).
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/ray.h"
#include "engine/render/live_list.h"

namespace rexo {

class Texture;

class Camera : public Component, public LiveListEntry {
  public:
    static constexpr int kLayers = 32;
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };
    // Normalised rectangle of the target, from the bottom-left corner.
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
    };
    struct PixelRect {
        int x = 0, y = 0, width = 1, height = 1;
    };

    // The first live camera tagged "MainCamera" of the current world, or null.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = mathf::clamp(degrees, 1.0f, 179.0f); }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void setOrthographicSize(float halfHeight) { orthographicSize_ = std::max(halfHeight, 1e-3f); }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void setClipPlanes(float nearZ, float farZ);

    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const { return layer >= 0 && layer < kLayers && (cullingMask_ >> layer & 1u); }
    const std::array<float, kLayers>& layerCullDistances() const { return layerCull_; }
    void setLayerCullDistances(const std::array<float, kLayers>& distances) { layerCull_ = distances; }
    // The distance up to which objects of a layer are drawn (the far plane when its entry is 0).
    float cullDistance(int layer) const;

    Rect rect() const { return rect_; }
    void setRect(Rect r);
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    Clear clearFlags() const { return clear_; }
    void setClearFlags(Clear c) { clear_ = c; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    const std::shared_ptr<Texture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<Texture> t) { target_ = std::move(t); }
    // A map camera whose layers rarely change may keep its picture (see picture_cache.h); refreshPicture
    // asks for it to be drawn afresh on the next frame.
    bool cachesPicture() const { return cachesPicture_; }
    void setCachesPicture(bool on) { cachesPicture_ = on; }
    void refreshPicture() { ++pictureRefreshes_; }
    int pictureRefreshes() const { return pictureRefreshes_; }
    // Whether the camera draws mesh renderers' fades (MeshRenderer::fade); off, it draws them whole.
    bool showsFades() const { return showsFades_; }
    void setShowsFades(bool on) { showsFades_ = on; }

    // Size of what the camera draws into (its texture or the screen), and its part of it.
    int targetWidth() const;
    int targetHeight() const;
    PixelRect pixelRect() const;
    float aspect() const;

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    // worldToViewportPoint for many points at the camera's pose of now: its matrices are made once.
    struct ViewportMapping {
        Mat4 worldToCamera, projection;
        bool orthographic = false;
        Vec3 operator()(Vec3 world) const;
    };
    ViewportMapping viewportMapping() const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Rays start on the near plane.
    Ray viewportPointToRay(Vec2 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 screenToViewport(Vec2 screen) const;

    float fieldOfView_ = 60, orthographicSize_ = 5, near_ = 0.3f, far_ = 1000;
    bool orthographic_ = false;
    uint32_t cullingMask_ = 0xffffffffu;
    std::array<float, kLayers> layerCull_{};
    Rect rect_;
    float depth_ = 0;
    Clear clear_ = Clear::Sky;
    Color background_ = Color::rgb8(49, 77, 121);
    std::shared_ptr<Texture> target_;
    bool cachesPicture_ = false;
    int pictureRefreshes_ = 0;
    bool showsFades_ = false;
};

}  // namespace rexo
