#pragma once
// The 3D renderer: a World subsystem that draws every enabled camera in its render hook (order 0), before
// the interface. Cameras with a render target draw first, then the others by depth; each clears its
// viewport (sky, colour, depth only or nothing) and draws opaque meshes, blob shadows, lines, particles and
// then, for cameras that show fades, the faded meshes see-through.
// The mesh renderers are filed in a grid, brought up to date once a frame; each camera collects what it
// sees from it.
// Without graphics (Screen::hasGraphics() false) it draws nothing and the game runs the same.
//
// GL state left for whoever draws next: frame buffer 0 bound, viewport the whole drawable, no scissor,
// depth test off (depth writes on, function GL_LEQUAL), face culling off with GL_CCW front faces, blending
// off (its function as last set), no program, no vertex array, texture unit 0 active. The window's depth
// buffer is left in no particular state (with anti-aliasing the scene's depths stay in the multisampled
// buffer): clear it before depth-testing against it.
#include <functional>
#include <memory>

#include "engine/core/subsystem.h"
#include "engine/render/camera.h"
#include "engine/render/live_list.h"
#include "engine/render/pass_context.h"
#include "engine/render/render_grid.h"
#include "engine/render/render_settings.h"

namespace rexo {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class World;

class Renderer : public Subsystem {
  public:
    explicit Renderer(World& world);
    ~Renderer() override;

    int order() const override { return 0; }
    void render(World& world) override;

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    // Counts of the last rendered frame.
    const RenderStats& stats() const { return stats_; }

    // The live components, kept by the components themselves.
    LiveList<Camera>& cameras() { return cameras_; }
    LiveList<MeshRenderer>& meshRenderers() { return meshes_; }
    LiveList<LineRenderer>& lineRenderers() { return lines_; }
    LiveList<ParticleSystem>& particleSystems() { return particles_; }
    LiveList<Light>& lights() { return lights_; }
    // The live mesh renderers filed by where they are, kept by the renderers too.
    RenderGrid& grid() { return grid_; }

    // Redraws of cached map pictures so far (see picture_cache.h).
    int pictureRedraws() const;

    // A veil is a colour laid over the whole 3D view (alpha its cover), as an interface's full-window
    // dimming panel draws it. Where the 3D view is drawn up from a smaller buffer, the renderer asks the
    // source for this frame's veil just before and lays it in the same pass, which saves blending every
    // pixel of the window once more; veilLaid() then tells the interface to leave the panel out and to
    // veil what it draws beneath it.
    using VeilSource = std::function<Color()>;
    void setVeilSource(VeilSource source) { veilSource_ = std::move(source); }
    bool veilLaid() const { return veilLaid_; }

  private:
    struct Gpu;
    // True when no screen camera sees a layer or the sky (cameras drawing into textures aside).
    static bool drawsOnlyClears(const std::vector<Camera*>& cameras);
    void clearScreen(unsigned framebuffer, int width, int height);
    void drawCamera(Camera& camera, unsigned screenFramebuffer, float screenScale);
    void clearView(const Camera& camera, const Camera::PixelRect& pixels);
    void drawScene(const Camera& camera, const CameraView& view);
    // Moves the faded renderers of visible_ out of the opaque list; false when there are none.
    bool splitFaded();
    void drawFaded(const PassContext& context);

    RenderSettings settings_;
    RenderStats stats_;
    RenderGrid grid_;
    std::vector<VisibleMesh> visible_;         // the camera being drawn
    std::vector<VisibleMesh> opaque_, faded_;  // of those, when some are faded (farthest faded first)
    LiveList<Camera> cameras_;
    LiveList<MeshRenderer> meshes_;
    LiveList<LineRenderer> lines_;
    LiveList<ParticleSystem> particles_;
    LiveList<Light> lights_;
    std::unique_ptr<Gpu> gpu_;  // made on the first frame with a GL context
    double now_ = 0;            // unscaled seconds of the frame being drawn
    VeilSource veilSource_;
    bool veilLaid_ = false;
};

}  // namespace rexo
