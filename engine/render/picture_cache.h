#pragma once
// Cached pictures of map cameras. A camera marked with setCachesPicture(true) that is orthographic, draws
// into a render target and looks straight down shows layers that rarely change (a map's streets and houses):
// its picture is drawn once into a texture twice the view's size around the camera and from then on only
// copied into the view, turned with the camera. It is drawn afresh when the view would leave it, when the
// view's size changes, when the camera asks (Camera::refreshPicture) and every kRefreshSeconds.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/render/camera_view.h"
#include "engine/render/gl_program.h"

namespace rexo {

class Camera;
class Texture;

class PictureCache {
  public:
    static constexpr double kRefreshSeconds = 2.0;
    using DrawScene = std::function<void(const CameraView&)>;

    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    static bool suits(const Camera& camera);
    // Fills view.pixels of the bound framebuffer with the camera's picture, redrawing the cache first when
    // due (drawScene draws the scene for a view into the bound framebuffer). Leaves the camera's framebuffer
    // bound and its viewport set.
    void show(const Camera& camera, const CameraView& view, unsigned framebuffer, double now,
              const DrawScene& drawScene);
    // Forgets the pictures of cameras not shown since the last call.
    void endFrame();
    // Cache redraws so far.
    int redraws() const { return redraws_; }

  private:
    struct Picture {
        std::shared_ptr<Texture> texture;
        Vec3 center;
        float halfHeight = 0, aspect = 1;
        int refresh = -1;
        double drawnAt = 0;
        bool used = false;
    };
    bool covers(const Picture& p, const Camera& camera, double now) const;
    void redraw(Picture& p, const Camera& camera, const CameraView& view, double now,
                const DrawScene& drawScene);
    void copy(const Picture& p, const Camera& camera, const CameraView& view);

    GlProgram program_;
    unsigned vao_ = 0;
    uint32_t context_ = 0;
    std::unordered_map<uint64_t, Picture> pictures_;
    int redraws_ = 0;
};

}  // namespace rexo
